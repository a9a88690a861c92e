# Runs "PROGRAM check DIR" and passes only when it exits 1 and reports the
# problems planted in the broken content copy, one line each.
execute_process(COMMAND ${PROGRAM} check ${DIR} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 1)
  message(FATAL_ERROR "expected exit status 1, got ${status}\n${out}${err}")
endif()
foreach(expected
        "localizationList.json: malformed JSON at line 3, column 1"
        "valueDatas.json: \\[1\\].maxExp: expected an integer"
        "characterDataList.json: \\[0\\].colour: unknown field of GameData"
        "characterDataList.json: \\[0\\].elementType: value 6 is not a character element"
        "Relic/01.json: statModifyers\\[0\\].statType: value 50 is not a StatType"
        "stage_001.json: dropLootDatas\\[0\\].\\$type: unknown \\$type \"GoldDropLootData\""
        "stage_001.json: dropLootDatas\\[1\\].idx: no item 9"
        "stage_001.json: waveDatas\\[0\\].enemyCharacterDatas\\[0\\].idx: no character 31"
        "0_Adventure: stageNum: no stage 1 \\(the stages are numbered 1 to 2 without gaps\\)"
        "characterDataList.json: first-run character 4 is missing"
        "characterDataList.json: \\[0\\].idx: character 2 has no template Characters/0_FIRE/2.json"
        "GameData/Colors.json: the colour palette is missing"
        "valueDatas.json: level: rows missing for level 3")
  if(NOT out MATCHES "${expected}")
    message(FATAL_ERROR "missing problem line: ${expected}\n${out}")
  endif()
endforeach()
