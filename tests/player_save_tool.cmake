# ravenmark-save on the golden streams: decode, encode of the decoded JSON, and refusal of bad input.
if(TARGET ravenmark-save)
  set(golden ${CMAKE_CURRENT_SOURCE_DIR}/data/nrbf)
  add_test(NAME ravenmark_save_decode
           COMMAND ravenmark-save decode UserInfoDatabase ${golden}/UserInfoDatabase-populated.b64)
  set_tests_properties(ravenmark_save_decode PROPERTIES
                       PASS_REGULAR_EXPRESSION "\"ticks\": 638766615671234567")
  # The other runtime's roster has a null deck slot: it stays null in the JSON.
  add_test(NAME ravenmark_save_decode_null_slot
           COMMAND ravenmark-save decode UserCharacterDatabase ${golden}/UserCharacterDatabase-populated.b64)
  set_tests_properties(ravenmark_save_decode_null_slot PROPERTIES
                       PASS_REGULAR_EXPRESSION "\\[\n +null,\n +\"\",")
  add_test(NAME ravenmark_save_decode_cloud COMMAND ravenmark-save decode cloud ${golden}/cloud-populated.b64)
  set_tests_properties(ravenmark_save_decode_cloud PROPERTIES PASS_REGULAR_EXPRESSION "\"\\$type\": \"UserBattleModeDatabase\"")
  add_test(NAME ravenmark_save_round_trip
           COMMAND sh -c "$<TARGET_FILE:ravenmark-save> decode cloud ${golden}/cloud-populated.b64 > rt.json && $<TARGET_FILE:ravenmark-save> encode cloud rt.json > rt.b64 && $<TARGET_FILE:ravenmark-save> decode cloud rt.b64 > rt2.json && cmp rt.json rt2.json")
  # Bad input exits with 2.
  add_test(NAME ravenmark_save_bad_class
           COMMAND sh -c "$<TARGET_FILE:ravenmark-save> decode Nobody ${golden}/cloud-populated.b64; test $? -eq 2")
  add_test(NAME ravenmark_save_bad_stream
           COMMAND sh -c "$<TARGET_FILE:ravenmark-save> decode UserInfoDatabase ${CMAKE_CURRENT_SOURCE_DIR}/CMakeLists.txt; test $? -eq 2")
endif()
