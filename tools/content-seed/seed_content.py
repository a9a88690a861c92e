#!/usr/bin/env python3
"""Seeds the game's content folder: characters, their templates and skills,
equipment, items, relics, the level value table, the kept effect visuals and
the stages of every battle mode.

The JSON under content/ is the source designers edit. This script wrote its
first version and is kept so that a sweeping change (a new stage curve, a
re-balanced role) can be made in one place; running it again overwrites the
files it writes, so fold hand edits back into it first or do not run it.

    tools/content-seed/seed_content.py [CONTENT_DIR]
"""
import json
import math
import os
import re
import shutil
import struct
import sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "content")

FIRE, WATER, FOREST, LIGHT, DARK, NORMAL = range(6)
ELEMENTS = ["FIRE", "WATER", "FOREST", "LIGHT", "DARK", "NORMAL"]
ELEMENT_KR = ["화염", "물결", "숲", "빛", "어둠", "무명"]
ELEMENT_EN = ["Flame", "Tide", "Grove", "Dawn", "Dusk", "Wanderer"]
ELEMENT_JP = ["炎", "水", "森", "光", "闇", "無"]
DEALER, DEBUFFER, SUPPORTER, TANKER, MULTI = range(5)
POSITIONS = ["Dealer", "Debuffer", "Supporter", "Tanker", "Multi"]
POSITION_KR = ["검사", "저주술사", "치유사", "수호자", "방랑자"]
POSITION_EN = ["Blade", "Hexer", "Healer", "Guardian", "Wanderer"]
POSITION_JP = ["剣士", "呪術師", "治癒師", "守護者", "放浪者"]
B, A, S, SS, SSS = range(5)
GRADES = ["B", "A", "S", "SS", "SSS"]

# Stat types.
MAXHP, HP, HPREGEN, MAXSHIELD, SHIELD, MAXMP, MP, MPREGEN, ATTACK, DEFENCE, BLOCK, SPEED, BP = range(13)
ACCURACY, DODGE, CRITCHANCE, CRITDAMAGE, EFFACC, EFFRES, EFFCHANCE, IGNDEF, DAMRED = range(13, 22)
STAT_FIELDS = ["maxHp", "hp", "hpRegen", "maxShield", "shield", "maxMp", "mp", "mpRegen", "attack", "defence",
               "block", "speed", "bp", "accuracy", "dodge", "criticalChance", "criticalDamage", "effectAccuracy",
               "effectResistance", "effectChance", "ignoreDefence", "damageReduction"]
ALL_STATS = list(range(22)) + list(range(100, 106))
ELEMENT_FIELDS = ["fire", "water", "forest", "light", "dark", "normal"]


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def numbers_on_one_line(text):
    """A list of plain numbers (an enemy list) is written on one line."""
    return re.sub(r"\[\s*(-?[0-9.]+(?:,\s*-?[0-9.]+)*)\s*\]",
                  lambda m: "[" + ", ".join(v.strip() for v in m.group(1).split(",")) + "]", text)


def write(path, data, compact_list=False):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as out:
        if compact_list:
            out.write("[\n" + ",\n".join("  " + json.dumps(r, ensure_ascii=False) for r in data) + "\n]\n")
        elif path.startswith("GameData/StageData/"):
            out.write(numbers_on_one_line(json.dumps(data, ensure_ascii=False, indent=2)) + "\n")
        else:
            out.write(json.dumps(data, ensure_ascii=False, indent=2) + "\n")


def clear(path):
    shutil.rmtree(os.path.join(ROOT, path), ignore_errors=True)


# ---------------------------------------------------------------- characters

# Seven characters an element: the five roles, then two more; (role, grade, name kr/en/jp).
ROSTER = {
    FIRE: [(DEALER, B, "이그니스", "Ignis", "イグニス"), (DEBUFFER, A, "카엔", "Kaen", "カエン"),
           (SUPPORTER, S, "로사", "Rosa", "ロサ"), (TANKER, SS, "볼칸", "Volkan", "ヴォルカン"),
           (MULTI, A, "세라", "Sera", "セラ"), (DEALER, SSS, "피닉스", "Phoenix", "フェニックス"),
           (MULTI, S, "아그니", "Agni", "アグニ")],
    WATER: [(DEALER, A, "오르카", "Orca", "オルカ"), (DEBUFFER, S, "네리", "Neri", "ネリ"),
            (SUPPORTER, B, "마리나", "Marina", "マリナ"), (TANKER, A, "코랄", "Coral", "コーラル"),
            (MULTI, SS, "틸다", "Tilda", "ティルダ"), (SUPPORTER, SSS, "레비아", "Levia", "レヴィア"),
            (DEALER, S, "미즈키", "Mizuki", "ミズキ")],
    FOREST: [(DEALER, S, "로완", "Rowan", "ローワン"), (DEBUFFER, B, "아이비", "Ivy", "アイビー"),
             (SUPPORTER, A, "펀", "Fern", "ファーン"), (TANKER, SS, "엘름", "Elm", "エルム"),
             (MULTI, B, "실바", "Silva", "シルヴァ"), (DEBUFFER, SSS, "드루이", "Drui", "ドルイ"),
             (TANKER, A, "테라", "Terra", "テラ")],
    LIGHT: [(DEALER, B, "솔", "Sol", "ソル"), (DEBUFFER, SS, "프리즘", "Prism", "プリズム"),
            (SUPPORTER, A, "아우라", "Aura", "アウラ"), (TANKER, A, "루멘", "Lumen", "ルーメン"),
            (MULTI, S, "헬리오", "Helio", "ヘリオ"), (TANKER, SSS, "세레스", "Ceres", "セレス"),
            (SUPPORTER, B, "라이라", "Lyra", "ライラ")],
    DARK: [(DEALER, A, "레이븐", "Raven", "レイヴン"), (DEBUFFER, S, "모르가", "Morga", "モルガ"),
           (SUPPORTER, SS, "벨라", "Bella", "ベラ"), (TANKER, B, "쉐이드", "Shade", "シェイド"),
           (MULTI, A, "에레보", "Erebo", "エレボ"), (DEALER, SSS, "녹스", "Nox", "ノクス"),
           (DEBUFFER, S, "릴리스", "Lilith", "リリス")],
    NORMAL: [(DEALER, B, "한스", "Hans", "ハンス"), (DEBUFFER, A, "그레이", "Grey", "グレイ"),
             (SUPPORTER, S, "미라", "Mira", "ミラ"), (TANKER, B, "토마", "Toma", "トマ"),
             (MULTI, SS, "에다", "Eda", "エダ"), (MULTI, SSS, "레오", "Leo", "レオ"),
             (DEALER, A, "니나", "Nina", "ニナ")],
}
# Every new player starts with these three: a healer, a guardian and a blade.
FIRST_RUN = {(WATER, 2): 2, (LIGHT, 3): 4, (FIRE, 0): 16}

ROLE_STATS = {
    #          maxHp atk  def speed block dodge crit critDmg effAcc effRes mpRegen
    DEALER: (400, 100, 20, 106, 5, 8, 18, 160, 90, 90, 10),
    DEBUFFER: (430, 85, 22, 102, 5, 6, 10, 150, 120, 100, 10),
    SUPPORTER: (440, 75, 24, 104, 5, 5, 8, 150, 110, 100, 12),
    TANKER: (600, 70, 34, 94, 20, 3, 5, 150, 90, 130, 10),
    MULTI: (480, 90, 26, 100, 10, 6, 12, 155, 100, 100, 10),
}


def jitter(idx, salt, spread):
    """A fixed per-character nudge in [-spread, spread], so equal roles differ a little."""
    h = (idx * 2654435761 + salt * 40503) % 1000
    return (h / 999.0 * 2 - 1) * spread


def character_records():
    characters = []
    for element in range(6):
        for slot, (role, grade, kr, en, jp) in enumerate(ROSTER[element]):
            characters.append(dict(element=element, slot=slot, role=role, grade=grade, kr=kr, en=en, jp=jp))
    taken = set(FIRST_RUN.values())
    free = (i for i in range(1, 100) if i not in taken)
    for character in characters:
        character["idx"] = FIRST_RUN.get((character["element"], character["slot"])) or next(free)
    characters.sort(key=lambda s: s["idx"])
    return characters


def character_row(character):
    idx, role = character["idx"], character["role"]
    hp, atk, dfc, spd, blk, ddg, crit, critd, eacc, eres, mpregen = ROLE_STATS[role]
    hp = round(hp * (1 + jitter(idx, 1, 0.06)))
    atk = round(atk * (1 + jitter(idx, 2, 0.06)))
    dfc = round(dfc * (1 + jitter(idx, 3, 0.06)))
    spd = round(spd + jitter(idx, 4, 3))
    row = {"idx": idx, "displayName": character["kr"], "battlePositionType": role, "elementType": character["element"],
           "gradeType": character["grade"], "maxHp": hp, "hp": hp, "hpRegen": 0, "maxShield": 0, "shield": 0,
           "maxMp": 100, "mp": 40, "mpRegen": mpregen, "attack": atk, "defence": dfc, "block": blk, "speed": spd,
           "behaviourPoint": 100, "accuracy": 95, "dodge": ddg, "criticalChance": crit, "criticalDamage": critd,
           "effectAccuracy": eacc, "effectResistance": eres, "effectChance": 0, "ignoreDefence": 0,
           "damageReduction": 0}
    for name in ELEMENT_FIELDS:
        row[name] = 0
    return row


# ---------------------------------------------------------------- skill steps

def show(kind, element=None, display=0, delay=0.0, **extra):
    obj = "Fx:" + kind + (":" + ELEMENTS[element] if element is not None else "")
    step = {"$type": "DisplayEffectBehaviourSequenceData", "delayTime": delay, "displayEffectType": display,
            "effectObj": obj, "explosionObj": extra.pop("explosionObj", obj), "soundVolume": 0.6,
            "autoInactiveTime": 0.6, "playAttackAni": True, "playBehaviourSound": True}
    if display == 4:
        step.update(beamStartObj="Fx:BeamStart" + (":" + ELEMENTS[element] if element is not None else ""),
                    beamEndObj="Fx:BeamEnd" + (":" + ELEMENTS[element] if element is not None else ""),
                    effectActivePosition=0, effectActivePositionDetailType=1)
    if display in (1, 2):
        step.update(effectActivePosition=0, bulletDuration=0.35)
    if display == 3:
        step.update(effectActivePosition=0, chainType=0)
    step.update(extra)
    return step


def hit(point, delay=0.3, **extra):
    step = {"$type": "DamageBehaviourSequenceData", "delayTime": delay, "usePoint": point}
    step.update(extra)
    return step


def sound(clip, delay=0.0):
    return {"$type": "SoundEffectBehaviourSequenceData", "delayTime": delay, "effectSound": clip,
            "soundVolume": 0.7, "playAttackAni": False, "playBehaviourSound": False}


def effect(kind, delay=0.35, **fields):
    data = {"$type": kind}
    data.update(fields)
    return {"$type": "StatEffectBehaviourSequenceData", "delayTime": delay, "statEffectData": data}


def stat_change(name, stat, amount, debuff=False, turns=2, modify=1, visual=None, delay=0.35, chance=100):
    """A plain stat change: `amount` percent (FixedRate) of the stat, up or down, for `turns` turns."""
    fields = dict(displayName=name, effectType=1 if debuff else 0, effectActOnType=1, effectDetailType=0,
                  effectAmount=amount, targetModifyStatType=stat, targetStatModifyerType=modify,
                  maintainTurn=turns, iconSprite="Fx:Debuff" if debuff else "Fx:Buff")
    if chance != 100:
        fields["effectChance"] = chance
    if visual:
        fields.update(effectMaintainObj=visual, effectInstancePositionType=0)
    return effect("BaseEffectData", delay, **fields)


def heal(percent_of_attack, delay=0.3, name="Heal"):
    return effect("BaseEffectData", delay, displayName=name, effectType=0, effectActOnType=0, effectDetailType=3,
                  useSelfStat=True, useSelfStatType=ATTACK, effectAmount=percent_of_attack,
                  targetModifyStatType=HP, targetStatModifyerType=0)


def heal_percent(percent, stat=HP, delay=0.3, name="Heal"):
    return effect("BaseEffectData", delay, displayName=name, effectType=0, effectActOnType=0, effectDetailType=3,
                  effectAmount=percent, targetModifyStatType=stat, targetStatModifyerType=1)


def regen(percent_of_attack, turns=2, delay=0.35):
    return effect("BaseEffectData", delay, displayName="Regeneration", effectType=0, effectActOnType=2,
                  effectRepeatTimingType=1, effectDetailType=3, useSelfStat=True, useSelfStatType=ATTACK,
                  effectAmount=percent_of_attack, targetModifyStatType=HP, targetStatModifyerType=0,
                  effectTurnDecreaseTimingType=0, maintainTurn=turns, iconSprite="Fx:Heal",
                  effectMaintainObj="N_Heal", effectInstancePositionType=2)


def skill(name, kr, desc, cost, steps, target=2, targeting=0, auto=0, icon=None, **extra):
    data = {"$type": "BaseSkill", "displayName": kr, "description": desc, "iconSprite": icon or "Fx:Hit",
            "useCost": cost, "targetType": target, "targetingType": targeting, "autoTargetingType": auto,
            "behaviourSequenceDatas": steps}
    data.update(extra)
    return name, {"skillData": data}


def self_part(*steps):
    """The fields of a skill whose second part acts on its user (a taunt that also hardens the taunter)."""
    return dict(useSubBehaviour=True, subBehaviourTargetedtype=1,
                subBehaviour={"$type": "BaseSkill", "targetType": 0, "useCostType": 3,
                              "behaviourSequenceDatas": list(steps)})


def passive(name, kr, desc, steps, target=0, targeting=0, icon="Fx:Buff", **extra):
    return skill(name, kr, desc, 0, steps, target=target, targeting=targeting, icon=icon, actionType=1,
                 useCostType=3, **extra)


# ---------------------------------------------------------------- skills

def basic_skills():
    out = []
    for e in range(6):
        out.append(skill(ELEMENTS[e].capitalize() + "_Strike", ELEMENT_KR[e] + "의 일격",
                         "적 하나에게 공격력 100%의 피해를 줍니다.", 0,
                         [show("Hit", e), hit(100)], icon="Fx:Hit:" + ELEMENTS[e]))
    return out


def signature_skills():
    """Two or three skills a character beyond its basic strike, by (element, slot)."""
    E = ELEMENTS
    k = {}
    # FIRE: burns, explosions, unrecoverable shield.
    k[(FIRE, 0)] = [skill("Ignis_Flame_Slash", "화염 베기", "적 하나에게 160% 피해를 주고 60% 확률로 화상을 입힙니다.", 25,
                          [show("Explosion", FIRE), hit(160), effect("DamageBurnEffectData", effectChance=60,
                                                                     effectMaintainObj="N_Burn",
                                                                     iconSprite="Fx:Burn")],
                          icon="Fx:Burn:FIRE")]
    k[(FIRE, 1)] = [skill("Kaen_Ember_Curse", "잿불의 저주", "적 하나의 방어력을 2턴 동안 30% 낮추고 보호막 회복을 막습니다.", 25,
                          [show("Bullet", FIRE, display=1), hit(90, 0.4),
                           stat_change("Defence", DEFENCE, 30, debuff=True, delay=0.45),
                           effect("DebuffUnrecoverableShieldEffectData", 0.5, iconSprite="Fx:Debuff")],
                          icon="Fx:Debuff:FIRE")]
    k[(FIRE, 2)] = [skill("Rosa_Warm_Light", "따스한 불꽃", "체력이 가장 낮은 아군을 공격력 170%만큼 회복합니다.", 20,
                          [show("Heal", FIRE), heal(170)], target=1, auto=1, icon="Fx:Heal:FIRE"),
                    passive("Rosa_Kindle", "불씨", "전투 시작 시 아군 전체의 공격력을 2턴 동안 10% 높입니다.",
                            [stat_change("Attack", ATTACK, 10, visual="N_Buff")], target=1, targeting=1)]
    k[(FIRE, 3)] = [skill("Volkan_Lava_Wall", "용암 방벽", "적 전체를 도발하고 자신에게 2턴 동안 치명 피해 감소를 겁니다.", 25,
                          [show("Provocation", FIRE),
                           effect("DebuffProvocationEffectData", 0.3, iconSprite="Fx:Provocation",
                                  effectMaintainObj="N_Provocation")],
                          targeting=1, icon="Fx:Provocation:FIRE", **self_part(
                              effect("BuffCriticalDamageReductionEffectData", 0.1, iconSprite="Fx:Shield",
                                     effectMaintainObj="N_Shield")))]
    k[(FIRE, 4)] = [skill("Sera_Fire_Rain", "불비", "적 전체에게 80% 피해를 주고 40% 확률로 화상을 입힙니다.", 35,
                          [show("Explosion", FIRE), hit(80),
                           effect("DamageBurnEffectData", effectChance=40, effectMaintainObj="N_Burn",
                                  iconSprite="Fx:Burn")], targeting=1, icon="Fx:Explosion:FIRE")]
    k[(FIRE, 5)] = [skill("Phoenix_Rebirth_Flame", "불사조의 업화", "적 전체에게 130% 피해를 주고 화상을 입힙니다.", 40,
                          [show("Parabolic", FIRE, display=2, parabolicHeight=2), hit(130, 0.45),
                           effect("DamageBurnEffectData", 0.5, effectMaintainObj="N_Burn", iconSprite="Fx:Burn")],
                          targeting=1, icon="Fx:Burn:FIRE"),
                    skill("Phoenix_Detonate", "폭염", "적 하나의 화상을 한꺼번에 터뜨립니다.", 25,
                          [show("Explosion", FIRE), hit(120), effect("DebuffExplodeEffectData", 0.45,
                                                                     effectMaintainObj="N_Explode")],
                          icon="Fx:Explosion:FIRE"),
                    passive("Phoenix_Undying", "꺼지지 않는 불", "전투 시작 시 자신에게 2턴 동안 불사를 겁니다.",
                            [effect("BuffImmortalityEffectData", 0.1, effectMaintainObj="N_Immortality",
                                    effectObjOnBackLayer=True, effectInstancePositionType=2,
                                    iconSprite="Fx:Invincibility")])]
    k[(FIRE, 6)] = [skill("Agni_Blaze_Chain", "연쇄 화염", "적 셋에게 번갈아 110% 피해를 줍니다.", 30,
                          [show("Chain", FIRE, display=3), hit(110, 0.35)], targeting=3, targetingCount=3,
                          icon="Fx:Chain:FIRE")]
    # WATER: healing, icicle shields, cures, resurrection.
    k[(WATER, 0)] = [skill("Orca_Tidal_Lance", "파도창", "적 하나에게 170% 피해를 줍니다.", 25,
                           [show("Beam", WATER, display=4), hit(170, 0.45)], icon="Fx:Beam:WATER")]
    k[(WATER, 1)] = [skill("Neri_Frozen_Time", "얼어붙은 시간", "적 하나의 행동 게이지 회복을 2턴 동안 막고 속도를 낮춥니다.", 25,
                           [show("Bullet", WATER, display=1), hit(80, 0.4),
                            effect("DebuffUnrecoverableBPEffectData", 0.45, iconSprite="Fx:Debuff"),
                            stat_change("Speed", SPEED, 20, debuff=True, delay=0.5)], icon="Fx:Debuff:WATER")]
    k[(WATER, 2)] = [skill("Marina_Healing_Wave", "치유의 물결", "체력이 가장 낮은 아군을 공격력 180%만큼 회복합니다.", 15,
                           [show("Heal", WATER), heal(180)], target=1, auto=1, icon="Fx:Heal:WATER"),
                     skill("Marina_Purify", "정화", "아군 하나의 해로운 효과를 모두 없앱니다.", 20,
                           [show("Heal", WATER), effect("BuffCureEffectData", 0.3)], target=1, auto=6,
                           icon="Fx:Buff:WATER")]
    k[(WATER, 3)] = [skill("Coral_Icicle_Shield", "얼음 가시 방패", "자신에게 2턴 동안 얼음 방패를 둘러 공격한 적에게 반격합니다.", 20,
                           [show("Shield", WATER, effectActivePosition=0),
                            effect("BuffIcicleShieldEffectData", 0.2, effectMaintainObj="N_IcicleShield",
                                   iconSprite="Fx:Shield")], target=0, icon="Fx:Shield:WATER")]
    k[(WATER, 4)] = [skill("Tilda_Whirlpool", "소용돌이", "적 전체에게 90% 피해를 주고 마나 회복을 막습니다.", 35,
                           [show("Explosion", WATER), hit(90),
                            effect("DebuffUnrecoverableMPEffectData", 0.4, effectChance=50, iconSprite="Fx:Debuff")],
                           targeting=1, icon="Fx:Explosion:WATER")]
    k[(WATER, 5)] = [skill("Levia_Ocean_Blessing", "바다의 축복",
                           "아군 전체를 공격력 120%만큼 회복하고, 쓰러진 아군 하나를 체력 40%로 되살립니다.", 45,
                           [show("Heal", WATER), heal(120)], target=1, targeting=1, icon="Fx:Heal:WATER",
                           useSubBehaviour=True, subBehaviourTargetedtype=2,
                           subBehaviour={"$type": "BaseSkill", "targetType": 1, "targetIsDying": True,
                                         "useCostType": 3, "behaviourSequenceDatas": [
                                             show("Heal", WATER, delay=0.1),
                                             effect("BuffResurrectionEffectData", 0.3, recoveryHP=40,
                                                    recoveryMP=30, recoveryBP=50)]}),
                     passive("Levia_Deep_Calm", "깊은 고요", "전투 시작 시 아군 전체에게 2턴 동안 재생을 겁니다.",
                             [regen(30)], target=1, targeting=1)]
    k[(WATER, 6)] = [skill("Mizuki_Rain_Needles", "빗방울 바늘", "무작위 적에게 네 번 55% 피해를 줍니다.", 30,
                           [show("Bullet", WATER, display=1), hit(55, 0.35)], targeting=2, targetingCount=4,
                           icon="Fx:Bullet:WATER")]
    # FOREST: poison, bleeding, sleep, unrecoverable HP.
    k[(FOREST, 0)] = [skill("Rowan_Thorn_Cut", "가시 베기", "적 하나에게 150% 피해를 주고 출혈을 일으킵니다.", 25,
                            [show("Explosion", FOREST), hit(150),
                             effect("DamageBleedingEffectData", effectChance=70, effectAmount=3,
                                    iconSprite="Fx:Debuff", effectMaintainObj="N_Bleeding")],
                            icon="Fx:Explosion:FOREST")]
    k[(FOREST, 1)] = [skill("Ivy_Venom_Spores", "독 포자", "적 전체를 중독시킵니다.", 30,
                            [show("Poison", FOREST), hit(50),
                             effect("DamagePoisoningEffectData", 0.4, effectChance=70, iconSprite="Fx:Poison",
                                    effectMaintainObj="N_Poison")],
                            targeting=1, icon="Fx:Poison:FOREST")]
    k[(FOREST, 2)] = [skill("Fern_Sap_Mend", "수액 치료", "아군 하나를 회복하고 2턴 동안 재생을 겁니다.", 20,
                            [show("Heal", FOREST), heal(120), regen(40)], target=1, auto=1, icon="Fx:Heal:FOREST")]
    k[(FOREST, 3)] = [skill("Elm_Bark_Skin", "나무껍질 피부", "자신에게 2턴 동안 지속 피해 면역을 겁니다.", 20,
                            [show("Shield", FOREST, effectActivePosition=0),
                             effect("BuffIgnoreEffectDamageEffectData", 0.2, effectMaintainObj="N_Shield",
                                    iconSprite="Fx:Shield"),
                             stat_change("Defence", DEFENCE, 30, delay=0.3)], target=0, icon="Fx:Shield:FOREST")]
    k[(FOREST, 4)] = [skill("Silva_Root_Snare", "뿌리 올가미", "적 하나에게 120% 피해를 주고 체력 회복을 막습니다.", 25,
                            [show("Parabolic", FOREST, display=2), hit(120, 0.45),
                             effect("DebuffUnrecoverableHPEffectData", 0.5, iconSprite="Fx:Debuff")],
                            icon="Fx:Projectile:FOREST")]
    k[(FOREST, 5)] = [skill("Drui_Slumber_Bloom", "잠의 꽃", "적 전체를 재웁니다.", 35,
                            [show("Sleep", FOREST), effect("DebuffSleepEffectData", 0.3, effectChance=80,
                                                           effectMaintainObj="N_Sleep", iconSprite="Fx:Sleep")],
                            targeting=1, icon="Fx:Sleep:FOREST"),
                      skill("Drui_Wild_Growth", "야생의 성장", "적 하나에게 180% 피해를 주고 중독과 출혈을 일으킵니다.", 30,
                            [show("Beam", FOREST, display=4), hit(180, 0.45),
                             effect("DamagePoisoningEffectData", 0.5, iconSprite="Fx:Poison",
                                    effectMaintainObj="N_Poison"),
                             effect("DamageBleedingEffectData", 0.55, effectAmount=3, iconSprite="Fx:Debuff",
                                    effectMaintainObj="N_Bleeding")], icon="Fx:Beam:FOREST")]
    k[(FOREST, 6)] = [skill("Terra_Stone_Guard", "바위 수호", "아군 전체의 방어력을 2턴 동안 25% 높입니다.", 25,
                            [show("Shield", FOREST), stat_change("Defence", DEFENCE, 25, visual="N_Buff")],
                            target=1, targeting=1, icon="Fx:Shield:FOREST")]
    # LIGHT: protect, invincibility, shields, electric shock, unrecoverable MP.
    k[(LIGHT, 0)] = [skill("Sol_Sun_Spear", "태양창", "적 하나에게 160% 피해를 줍니다. 빗나가지 않습니다.", 25,
                           [show("Beam", LIGHT, display=4), hit(160, 0.45, doNotMiss=True)], icon="Fx:Beam:LIGHT")]
    k[(LIGHT, 1)] = [skill("Prism_Static_Field", "정전기장", "적 전체에게 감전을 겁니다.", 30,
                           [sound("Sfx:Thunder"), show("Chain", LIGHT, display=3, chainType=1), hit(60, 0.3),
                            effect("DamageElectricShockEffectData", 0.4, effectChance=70,
                                   iconSprite="Fx:Debuff", effectMaintainObj="N_Shock")],
                           targeting=1, icon="Fx:Chain:LIGHT"),
                     skill("Prism_Blind_Glare", "눈부신 섬광", "적 하나의 정확도를 2턴 동안 30% 낮춥니다.", 20,
                           [show("Explosion", LIGHT), stat_change("Accuracy", ACCURACY, 30, debuff=True)],
                           icon="Fx:Debuff:LIGHT")]
    k[(LIGHT, 2)] = [skill("Aura_Radiant_Shield", "빛의 보호막", "체력이 가장 낮은 아군을 회복하고, 2턴 동안 받는 공격을 두 번까지 막아 줍니다.", 25,
                           [show("Shield", LIGHT), heal(100),
                            effect("BuffProtectEffectData", 0.35, maintainCount=2, effectMaintainObj="N_Protect",
                                   iconSprite="Fx:Shield")], target=1, auto=1, icon="Fx:Shield:LIGHT")]
    k[(LIGHT, 3)] = [skill("Lumen_Holy_Taunt", "성스러운 도발", "적 전체를 도발하고 자신의 방어력을 높입니다.", 25,
                           [show("Provocation", LIGHT),
                            effect("DebuffProvocationEffectData", 0.3, iconSprite="Fx:Provocation",
                                   effectMaintainObj="N_Provocation")],
                           targeting=1, icon="Fx:Provocation:LIGHT",
                           **self_part(stat_change("Defence", DEFENCE, 40, visual="N_Buff", delay=0.1)))]
    k[(LIGHT, 4)] = [skill("Helio_Thunder_Lance", "뇌광창", "적 하나에게 140% 피해를 주고 감전을 겁니다.", 25,
                           [sound("Sfx:Thunder"), show("Bullet", LIGHT, display=1), hit(140, 0.4),
                            effect("DamageElectricShockEffectData", 0.45, effectChance=60, iconSprite="Fx:Debuff",
                                   effectMaintainObj="N_Shock")], icon="Fx:Bullet:LIGHT")]
    k[(LIGHT, 5)] = [skill("Ceres_Sanctuary", "성역", "아군 전체에게 1턴 동안 무적을 겁니다.", 45,
                           [show("Invincibility", LIGHT),
                            effect("BuffInvincibilityEffectData", 0.3, maintainTurn=1, maintainCount=2,
                                   effectMaintainObj="N_Invincibility", iconSprite="Fx:Invincibility")],
                           target=1, targeting=1, icon="Fx:Invincibility:LIGHT"),
                     skill("Ceres_Judgement", "심판", "적 전체에게 100% 피해를 주고 마나 회복을 막습니다.", 35,
                           [show("Explosion", LIGHT), hit(100),
                            effect("DebuffUnrecoverableMPEffectData", 0.4, iconSprite="Fx:Debuff")],
                           targeting=1, icon="Fx:Explosion:LIGHT"),
                     passive("Ceres_Aegis", "아이기스", "전투 시작 시 자신에게 보호를 겁니다.",
                             [effect("BuffProtectEffectData", 0.1, maintainCount=3, effectMaintainObj="N_Protect",
                                     iconSprite="Fx:Shield")])]
    k[(LIGHT, 6)] = [skill("Lyra_Hymn", "찬가", "아군 전체를 공격력 90%만큼 회복합니다.", 30,
                           [show("Heal", LIGHT), heal(90)], target=1, targeting=1, icon="Fx:Heal:LIGHT")]
    # DARK: stun, dispel, vampiric, self harm, prohibiting buff, unrecoverable (all).
    k[(DARK, 0)] = [skill("Raven_Blood_Feast", "피의 만찬", "적 하나에게 150% 피해를 주고 자신에게 2턴 동안 흡혈을 겁니다.", 25,
                          [show("Explosion", DARK), hit(150)], icon="Fx:Explosion:DARK", **self_part(
                              effect("BuffVampiricBloodEffectData", 0.1, effectAmount=30, iconSprite="Fx:Buff",
                                     effectMaintainObj="N_Vampiric")))]
    k[(DARK, 1)] = [skill("Morga_Dark_Stun", "암흑의 일격", "적 하나에게 큰 피해를 주고 기절시킵니다.", 30,
                          [show("Explosion", DARK), hit(140),
                           effect("DebuffStunEffectData", effectChance=60, effectMaintainObj="N_Stun",
                                  iconSprite="Fx:Stun")], icon="Fx:Stun:DARK"),
                    skill("Morga_Unravel", "해체", "적 하나의 이로운 효과를 모두 없앱니다.", 20,
                          [show("Bullet", DARK, display=1), effect("DebuffDispelEffectData", 0.4)],
                          auto=5, icon="Fx:Debuff:DARK")]
    k[(DARK, 2)] = [skill("Bella_Night_Veil", "밤의 장막", "아군 하나를 회복하고 2턴 동안 회피율을 높입니다.", 20,
                          [show("Heal", DARK), heal(150), stat_change("Dodge", DODGE, 15, modify=0)],
                          target=1, auto=1, icon="Fx:Heal:DARK")]
    k[(DARK, 3)] = [skill("Shade_Dread_Aura", "공포의 기운", "적 전체의 공격력을 2턴 동안 20% 낮춥니다.", 25,
                          [show("Debuff", DARK), stat_change("Attack", ATTACK, 20, debuff=True)],
                          targeting=1, icon="Fx:Debuff:DARK")]
    k[(DARK, 4)] = [skill("Erebo_Seal", "봉인", "적 하나에게 120% 피해를 주고 2턴 동안 버프를 받지 못하게 합니다.", 25,
                          [show("Parabolic", DARK, display=2), hit(120, 0.45),
                           effect("DebuffProhibitingBuffEffectData", 0.5, iconSprite="Fx:Debuff")],
                          icon="Fx:Projectile:DARK")]
    k[(DARK, 5)] = [skill("Nox_Madness", "광기", "적 하나가 스스로를 공격하게 만듭니다.", 30,
                          [show("Debuff", DARK), hit(120),
                           effect("DebuffSelfHarmEffectData", 0.4, effectChance=70, maintainTurn=1,
                                  effectMaintainObj="N_SelfHarm", iconSprite="Fx:Debuff")],
                          icon="Fx:Debuff:DARK"),
                    skill("Nox_Eclipse", "일식", "적 전체에게 120% 피해를 주고 모든 회복을 막습니다.", 40,
                          [show("Beam", DARK, display=4), hit(120, 0.45),
                           effect("DebuffUnrecoverableALLEffectData", 0.5, iconSprite="Fx:Debuff")],
                          targeting=1, icon="Fx:Beam:DARK")]
    k[(DARK, 6)] = [skill("Lilith_Sleep_Kiss", "잠의 입맞춤", "적 하나를 재우고 버프를 없앱니다.", 25,
                          [show("Sleep", DARK), effect("DebuffSleepEffectData", 0.3, effectMaintainObj="N_Sleep",
                                                       iconSprite="Fx:Sleep"),
                           effect("DebuffDispelEffectData", 0.35, dispelType=1, removeDebuffRandomCount=1)],
                          icon="Fx:Sleep:DARK")]
    # NORMAL: rallies, immunity, stuns.
    k[(NORMAL, 0)] = [skill("Hans_Double_Cut", "연속 베기", "적 하나에게 두 번 85% 피해를 줍니다.", 20,
                            [show("Hit", NORMAL), hit(85, 0.25)], loopCount=2, loopDelayTime=0.2,
                            icon="Fx:Hit:NORMAL")]
    k[(NORMAL, 1)] = [skill("Grey_Shield_Bash", "방패 치기", "적 하나에게 110% 피해를 주고 40% 확률로 기절시킵니다.", 25,
                            [show("Explosion", NORMAL), hit(110),
                             effect("DebuffStunEffectData", effectChance=40, effectMaintainObj="N_Stun",
                                    iconSprite="Fx:Stun")], icon="Fx:Stun:NORMAL")]
    k[(NORMAL, 2)] = [skill("Mira_Rally", "결집", "아군 전체의 공격력을 2턴 동안 20% 높입니다.", 25,
                            [show("Buff", NORMAL), stat_change("Attack", ATTACK, 20, visual="N_Buff")],
                            target=1, targeting=1, icon="Fx:Buff:NORMAL"),
                      skill("Mira_Steadfast", "굳건함", "아군 하나에게 2턴 동안 해로운 효과 면역을 겁니다.", 20,
                            [show("Shield", NORMAL), effect("BuffImmuneEffectData", 0.3, effectMaintainObj="N_Immune",
                                                            iconSprite="Fx:Shield")],
                            target=1, auto=6, icon="Fx:Shield:NORMAL")]
    k[(NORMAL, 3)] = [skill("Toma_Hold_Fast", "버티기", "자신의 방어력을 2턴 동안 50% 높입니다.", 15,
                            [show("Shield", NORMAL, effectActivePosition=0),
                             stat_change("Defence", DEFENCE, 50, visual="N_Buff")], target=0, icon="Fx:Shield:NORMAL")]
    k[(NORMAL, 4)] = [skill("Eda_Whirlwind", "회오리", "적 전체에게 100% 피해를 줍니다.", 30,
                            [show("Explosion", NORMAL), hit(100)], targeting=1, icon="Fx:Explosion:NORMAL")]
    k[(NORMAL, 5)] = [skill("Leo_Lion_Roar", "사자후", "적 전체에게 140% 피해를 주고 속도를 낮춥니다.", 40,
                            [show("Explosion", NORMAL), hit(140),
                             stat_change("Speed", SPEED, 20, debuff=True, chance=70)],
                            targeting=1, icon="Fx:Explosion:NORMAL"),
                      passive("Leo_Pride", "긍지", "전투 시작 시 아군 전체의 치명 확률을 2턴 동안 15 높입니다.",
                              [stat_change("Critical Chance", CRITCHANCE, 15, modify=0, visual="N_Buff")],
                              target=1, targeting=1)]
    k[(NORMAL, 6)] = [skill("Nina_Quick_Draw", "속사", "무작위 적 셋에게 70% 피해를 줍니다.", 25,
                            [show("Bullet", NORMAL, display=1), hit(70, 0.35)], targeting=3, targetingCount=3,
                            icon="Fx:Bullet:NORMAL")]
    return k


ROLE_DESC = {
    DEALER: ("강력한 일격으로 적을 쓰러뜨리는 {e}의 검사입니다.", "A {e} blade who fells foes with heavy blows.",
             "重い一撃で敵を倒す{e}の剣士です。"),
    DEBUFFER: ("적을 약하게 만드는 {e}의 저주술사입니다.", "A {e} hexer who weakens the enemy.",
               "敵を弱らせる{e}の呪術師です。"),
    SUPPORTER: ("아군을 치유하고 돕는 {e}의 치유사입니다.", "A {e} healer who mends and aids allies.",
                "味方を癒し支える{e}の治癒師です。"),
    TANKER: ("앞에 서서 아군을 지키는 {e}의 수호자입니다.", "A {e} guardian who stands in front and shields allies.",
             "前に立ち味方を守る{e}の守護者です。"),
    MULTI: ("공격과 보조를 오가는 {e}의 방랑자입니다.", "A {e} wanderer who both strikes and supports.",
            "攻撃と補助を兼ねる{e}の放浪者です。"),
}


def write_characters():
    characters = character_records()
    write("GameData/Ravenmark - characterDataList.json", [character_row(s) for s in characters], compact_list=True)
    clear("Characters")
    clear("Skills")
    basics = basic_skills()
    for name, data in basics:
        write("Skills/" + name + ".json", data)
    signatures = signature_skills()
    localization = []
    for s in characters:
        e, role = s["element"], s["role"]
        own = signatures[(e, s["slot"])]
        for name, data in own:
            write("Skills/" + name + ".json", data)
        size = {TANKER: (1.4, 1.6), DEALER: (1.2, 1.4)}.get(role, (1.1, 1.35))
        template = {"name": s["en"], "sprite": "Figure:%s:%s:%s" % (POSITIONS[role], ELEMENTS[e], GRADES[s["grade"]]),
                    "width": size[0], "height": size[1], "hudOffsetY": size[1] + 0.2, "effectOffsetY": size[1] / 2,
                    "idleClipLength": 1.0, "attackClipLength": 0.6, "hitClipLength": 0.3, "dieClipLength": 0.8,
                    "maxBehaviourAmount": 100,
                    "skills": [basics[e][0]] + [name for name, _ in own]}
        write("Characters/%d_%s/%d.json" % (e, ELEMENTS[e], s["idx"]), template)
        kr, en, jp = ROLE_DESC[role]
        localization.append({"key": "Character_%d_Name" % s["idx"], "kr": s["kr"], "en": s["en"], "jp": s["jp"]})
        localization.append({"key": "Character_%d_Description" % s["idx"],
                             "kr": kr.format(e=ELEMENT_KR[e]), "en": en.format(e=ELEMENT_EN[e]),
                             "jp": jp.format(e=ELEMENT_JP[e])})
    path = os.path.join(ROOT, "GameData/Ravenmark - localizationList.json")
    rows = [r for r in json.load(open(path, encoding="utf-8")) if not r["key"].startswith("Character_")]
    write("GameData/Ravenmark - localizationList.json", rows + localization, compact_list=True)
    return characters


# ---------------------------------------------------------------- kept visuals

KEPT = {"N_LevelUp": "Fx:Buff:LIGHT", "N_Burn": "Fx:Burn", "N_Poison": "Fx:Poison", "N_Bleeding": "Fx:Debuff:FIRE",
        "N_Shock": "Fx:Chain:LIGHT", "N_Stun": "Fx:Stun", "N_Sleep": "Fx:Sleep", "N_Provocation": "Fx:Provocation",
        "N_SelfHarm": "Fx:Debuff:DARK", "N_Shield": "Fx:Shield", "N_IcicleShield": "Fx:Shield:WATER",
        "N_Protect": "Fx:Shield:LIGHT", "N_Invincibility": "Fx:Invincibility", "N_Immortality": "Fx:Invincibility:FIRE",
        "N_Immune": "Fx:Shield:NORMAL", "N_Vampiric": "Fx:Buff:DARK", "N_Buff": "Fx:Buff", "N_Heal": "Fx:Heal",
        "N_Explode": "Fx:Explosion:FIRE"}


def write_visuals():
    clear("GameData/Effects")
    for name, sprite in KEPT.items():
        record = {"name": name, "sprite": sprite, "width": 1.2, "height": 1.2}
        if name in ("N_LevelUp", "N_Explode"):
            record["inactiveTime"] = 1.0
        write("GameData/Effects/Maintain/%s.json" % name, record)


# ---------------------------------------------------------------- gear

EQUIP_KINDS = [  # (file word, kr noun, modifiers by grade step)
    ("검", "검", lambda g: [(0, ATTACK, 10 + 12 * g)]),
    ("갑옷", "갑옷", lambda g: [(0, DEFENCE, 5 + 6 * g), (0, MAXHP, 60 + 70 * g)]),
    ("장신구", "반지", lambda g: [(0, SPEED, 2 + 2 * g), (0, CRITCHANCE, 3 + 2 * g)]),
]
EQUIP_SECOND = [  # a second piece of each kind and grade with another bent
    ("창", "창", lambda g: [(0, ATTACK, 8 + 10 * g), (0, CRITDAMAGE, 5 + 5 * g)]),
    ("방패", "방패", lambda g: [(0, DEFENCE, 8 + 8 * g), (0, BLOCK, 3 + 2 * g)]),
    ("목걸이", "목걸이", lambda g: [(0, EFFACC, 8 + 6 * g), (0, EFFRES, 8 + 6 * g)]),
]
GRADE_KR = ["낡은", "단단한", "빛나는", "영웅의", "전설의"]


def write_equipment():
    clear("GameData/Equipment")
    idx = 1
    for grade in range(5):
        for word, noun, mods in EQUIP_KINDS[:2]:
            write_piece(idx, grade, word, noun, mods)
            idx += 1
    for grade in range(5):
        for word, noun, mods in [EQUIP_KINDS[2]] + EQUIP_SECOND:
            write_piece(idx, grade, word, noun, mods)
            idx += 1
    return idx - 1


def write_piece(idx, grade, word, noun, mods):
    modifiers = [{"statModifyType": t, "statType": s, "amount": a} for t, s, a in mods(grade)]
    write("GameData/Equipment/%02d_%s_%s.json" % (idx, GRADES[grade], word),
          {"idx": idx, "displayName": "%s %s" % (GRADE_KR[grade], noun),
           "description": "%s 등급의 %s입니다." % (GRADES[grade], noun), "iconSprite": "Icons/equipment_%d" % idx,
           "gradeType": grade, "statModifyers": modifiers})


def item(idx, grade, kr, desc, steps, target=1, targeting=0, auto=1, targetIsDying=False):
    data = {"$type": "BaseItem", "displayName": kr, "description": desc, "iconSprite": "Icons/item_%d" % idx,
            "targetType": target, "targetingType": targeting, "autoTargetingType": auto, "useCostType": 2,
            "useCost": 1, "behaviourSequenceDatas": steps}
    if targetIsDying:
        data["targetIsDying"] = True
    return {"idx": idx, "gradeType": grade, "itemData": data}


def write_items():
    clear("GameData/Item")
    items = [
        item(1, B, "회복 물약", "아군 하나의 체력을 최대 체력의 30%만큼 회복합니다.", [show("Heal"), heal_percent(30)]),
        item(2, B, "마나 물약", "아군 하나의 마나를 최대 마나의 50%만큼 회복합니다.",
             [show("Heal", WATER), heal_percent(50, stat=MP, name="Mana")], auto=2),
        item(3, A, "큰 회복 물약", "아군 하나의 체력을 최대 체력의 60%만큼 회복합니다.", [show("Heal"), heal_percent(60)]),
        item(4, A, "해독제", "아군 하나의 해로운 효과를 모두 없앱니다.", [show("Heal", FOREST), effect("BuffCureEffectData", 0.3)],
             auto=6),
        item(5, S, "화염 폭탄", "적 전체에게 공격력 120%의 피해를 줍니다.", [show("Explosion", FIRE), hit(120)],
             target=2, targeting=1, auto=0),
        item(6, S, "가속 물약", "아군 전체의 속도를 2턴 동안 20% 높입니다.",
             [show("Buff"), stat_change("Speed", SPEED, 20, visual="N_Buff")], targeting=1),
        item(7, SS, "보호의 부적", "아군 전체가 2턴 동안 받는 공격을 한 번 막아 냅니다.",
             [show("Shield", LIGHT), effect("BuffProtectEffectData", 0.3, maintainCount=1,
                                            effectMaintainObj="N_Protect", iconSprite="Fx:Shield")], targeting=1),
        item(8, SS, "불사조의 깃털", "쓰러진 아군 하나를 체력 60%, 마나와 행동 게이지 50%로 되살립니다.",
             [show("Heal", FIRE), effect("BuffResurrectionEffectData", 0.3, recoveryHP=60, recoveryMP=50,
                                         recoveryBP=50)], targetIsDying=True, auto=0),
        item(9, SSS, "엘릭서", "아군 전체의 체력과 마나를 모두 회복합니다.",
             [show("Heal", LIGHT), heal_percent(100), heal_percent(100, stat=MP, name="Mana", delay=0.35)],
             targeting=1),
        item(10, SSS, "신의 가호", "아군 전체에게 1턴 동안 무적을 겁니다.",
             [show("Invincibility", LIGHT), effect("BuffInvincibilityEffectData", 0.3, maintainTurn=1,
                                                   effectMaintainObj="N_Invincibility",
                                                   iconSprite="Fx:Invincibility")], targeting=1),
    ]
    for it in items:
        write("GameData/Item/%02d_%s.json" % (it["idx"], GRADES[it["gradeType"]]), it)


RELICS = [
    ("생명의 돌", MAXHP, 2, 5), ("힘의 돌", ATTACK, 2, 5), ("수호의 돌", DEFENCE, 2, 6), ("바람의 깃털", SPEED, 0, 4),
    ("매의 눈", ACCURACY, 0, 8), ("그림자 망토", DODGE, 0, 4), ("날카로운 송곳니", CRITCHANCE, 0, 5),
    ("파멸의 인장", CRITDAMAGE, 0, 15), ("저주의 수정", EFFACC, 0, 15), ("정화의 수정", EFFRES, 0, 15),
    ("샘물의 잔", MPREGEN, 0, 3), ("관통의 화살촉", IGNDEF, 0, 5), ("철벽의 문장", DAMRED, 0, 4),
    ("재생의 씨앗", HPREGEN, 0, 10),
]


def write_relics():
    clear("GameData/Relic")
    for i, (kr, stat, kind, amount) in enumerate(RELICS, start=1):
        write("GameData/Relic/%02d.json" % i,
              {"idx": i, "displayName": kr, "description": "%s: 파티 전체의 능력치를 높입니다." % kr,
               "iconSprite": "Icons/relic_%d" % i,
               "statModifyers": [{"statModifyType": kind, "statType": stat, "amount": amount}]})
    return len(RELICS)


# ---------------------------------------------------------------- level values

def write_values():
    rows = []
    for level in range(1, 121):
        n = min(level, 10)
        rows.append({"level": level,
                     # Slow enough that a deck does not outgrow the stages it has to farm; the
                     # first levels come as quickly as ever, so the first battle levels a deck up.
                     "maxExp": round(min(2.2, 1 + 0.12 * (level - 1)) * (90 * level ** 1.45 + 30)),
                     "adventureExp": round(30 * level ** 1.15 + 10),
                     "adventureCoin": round(120 + 45 * level ** 1.2),
                     "characterUpgradeCost": 1500 * n * n, "characterUpgradeCostStone": 2 * n,
                     "characterTransCost": 8000 * n, "characterTransCostStone": 5 * n,
                     "equipmentUpgradeCost": 600 * n * n, "equipmentUpgradeCostStone": n})
    write("GameData/Ravenmark - valueDatas.json", rows, compact_list=True)


# ---------------------------------------------------------------- stages

def custom_stats(row, level, upgrade, power):
    """The stored stats of a custom-stat enemy, as the character table's enemy formula builds them."""
    stats = {}
    for t in ALL_STATS:
        name = STAT_FIELDS[t] if t < 22 else ELEMENT_FIELDS[t - 100]
        stats[t] = f32(float(row.get(name, 0)) if name != "bp" else 0.0)
    e = row["elementType"]
    strong = {0: 2, 1: 0, 2: 1, 3: 4, 4: 3, 5: 5}[e]
    weak = {0: 1, 1: 2, 2: 0, 3: 4, 4: 3, 5: 5}[e]
    stats[100 + e] = 5.0
    stats[100 + strong] = 10.0
    stats[100 + weak] = -10.0
    g = f32(1 + 0.08 * row["gradeType"])
    L = float(level)
    for t in (MAXHP, ATTACK, DEFENCE):
        b = stats[t]
        stats[t] = f32(f32(b + f32(f32(b * 0.2) * (L - 1))) * g)
    if upgrade > 0:
        for t in (MAXHP, MAXMP, ATTACK, DEFENCE):
            x = stats[t]
            stats[t] = f32(x + f32(f32(x * 0.05) * upgrade))
    for _ in range(2):
        x = stats[MAXMP]
        stats[MAXMP] = f32(x + f32(f32(x * 0.01) * (L - 1)))
    stats[IGNDEF] = f32(stats[IGNDEF] + 20)
    factors = {2: {MAXHP: 5, MAXMP: 2, ATTACK: 1.4}, 1: {MAXHP: 2.5, MAXMP: 1.5, ATTACK: 1.1}, 0: {ATTACK: 0.8}}
    for t, factor in factors[power].items():
        stats[t] = f32(stats[t] * factor)
    return [{"statType": t, "basePoint": round(stats[t], 4)} for t in ALL_STATS]


MODES = [("0_Adventure", 80), ("1_MiddleEarth", 30), ("2_Boss", 30), ("3_Dungoen", 30), ("4_SpiritEarth", 30),
         ("5_Devildom", 30)]
# Backgrounds 1 … 6 belong to the elements FIRE … NORMAL; 7 … 11 to the other modes.
MODE_BACKGROUND = {1: 7, 2: 8, 3: 9, 4: 10, 5: 11}


def adventure_level(stage):
    return 1 + round((stage - 1) * 0.55)


# The Adventure level the other modes open at (after 9, 19, 29, 59 and 79 clears), and how steeply they climb.
MODE_START = {1: adventure_level(10), 2: adventure_level(10), 3: adventure_level(30), 4: adventure_level(60),
              5: adventure_level(80)}


def mode_level(mode, stage):
    if mode == 0:
        return adventure_level(stage)
    return max(1, MODE_START[mode] - 3) + round((stage - 1) * 1.2)


FIRST_STAGES_OF_GRADE_B = 5


def enemy_pool(characters, element, mode, stage, wave):
    """Enemies of the stage's element and the next one; in Adventure of every element, so that no
    chapter's handful of strong characters makes it a wall (a chapter keeps its element in its
    background). There a new grade comes in by degrees, the last wave first and the first wave
    ten stages later: the list names a character once for every chance in four that it is drawn,
    so a grade's first stages draw it rarely and its later ones as often as the grades before."""
    if mode != 0:
        return [s["idx"] for s in characters if s["element"] in (element, (element + 1) % 6) and s["grade"] <= SS]
    # A new player's first stages, which the first battle runs through, meet the lowest grade only.
    progress = 0.0 if stage <= FIRST_STAGES_OF_GRADE_B else min(float(SS), (stage - 1 + 5 * wave) / 16.0)
    cap, share = int(progress), progress - int(progress)
    pool = []
    for s in characters:
        if s["grade"] <= cap:
            weight = 4
        elif s["grade"] == cap + 1:
            weight = round(4 * share)
        else:
            continue
        pool += [s["idx"]] * weight
    return pool


def slot(idx, power=0):
    record = {"idx": idx}
    if power:
        record["enemyPowerType"] = power
    return record


def enemy_count(mode, stage, wave):
    """Enemies in a wave: one more in one wave every few stages, the last wave first."""
    if mode == 0:
        total = 3 + (stage - 1) // 6
    elif mode == 2:
        total = 3 + (stage - 1) // 5  # a boss's escort grows slowly
    else:
        total = 5 + (stage - 1) // 4
    total = min(15, total)
    return total // 3 + (1 if wave >= 3 - total % 3 else 0)


def adventure_upgrade(stage):
    """Adventure adds an enemy every six stages: a step of a third to a field of three enemies and of
    a tenth to a field of ten. The enemies' upgrade rises across the six stages and falls back
    when the new enemy comes, so that the field's strength (enemies x upgrade factor squared, for
    hit points times attack) climbs by even steps instead."""
    total = 3 + (stage - 1) // 6
    if total >= 15:
        return 0
    share = ((stage - 1) % 6) / 6.0
    return round((math.sqrt(1 + share / total) - 1) / 0.05)


def write_stages(characters, rows):
    bosses = {e: [s["idx"] for s in characters if s["element"] == e and s["grade"] >= S] for e in range(6)}
    for mode, (folder, count) in enumerate(MODES):
        clear("GameData/StageData/" + folder)
        for stage in range(1, count + 1):
            level = mode_level(mode, stage)
            element = ((stage - 1) // 10) % 6 if mode == 0 else (stage - 1) % 6
            waves = []
            for w in range(3):
                pool = enemy_pool(characters, element, mode, stage, w)
                n = enemy_count(mode, stage, w)
                slots = [slot(-1) for _ in range(n)] + [slot(0) for _ in range(6 - n)]
                # Adventure keeps one boss, at its end; a wall mid-way would stop the climb.
                is_boss_wave = w == 2 and (mode == 2 or (mode == 0 and stage == count) or
                                           (mode != 0 and stage % 10 == 0))
                if is_boss_wave:
                    # Adventure's chapter bosses come from the stage's own pool; the other modes' are S or better.
                    boss_pool = pool if mode == 0 else bosses[element]
                    boss_idx = boss_pool[stage % len(boss_pool)]
                    if mode == 2:
                        power = 2 if stage % 5 == 0 else 1
                        boss_level = level
                        slots[n // 2 if n > 1 else 0] = {
                            "idx": boss_idx, "enemyPowerType": power, "useCustomStats": True,
                            "level": boss_level, "upgrade": stage // 10,
                            "stats": custom_stats(rows[boss_idx], boss_level, stage // 10, power)}
                    else:
                        # A middle boss stands for two enemies: twice the hit points.
                        slots[0] = slot(boss_idx, 1)
                        if n > 1:
                            slots[n - 1] = slot(0)
                waves.append({"randomEnemyList": pool, "enemyCharacterDatas": slots})
            drops = [{"$type": "ScrollDropLootData", "detailLootType": 0, "dropPercentage": 25, "count": 1},
                     {"$type": "ItemDropLootData", "idx": 1 if level < 20 else 3, "dropPercentage": 30, "count": 1},
                     {"$type": "MoneyDropLootData", "detailLootType": 1, "dropPercentage": 30,
                      "count": 1 + level // 15},
                     {"$type": "MoneyDropLootData", "detailLootType": 2, "dropPercentage": 30,
                      "count": 1 + level // 15},
                     {"$type": "EquipmentDropLootData", "idx": equipment_for(level, stage),
                      "dropPercentage": 8, "count": 1}]
            first = [{"$type": "ScrollDropLootData", "detailLootType": 0, "count": 1},
                     {"$type": "MoneyDropLootData", "detailLootType": 1, "count": 2 + level // 10}]
            if stage % 5 == 0:
                first.append({"$type": "EquipmentDropLootData", "idx": equipment_for(level + 8, stage)})
            if stage % 10 == 0:
                first.append({"$type": "RelicDropLootData", "idx": 1 + (stage // 10 + mode * 3) % len(RELICS)})
                first.append({"$type": "ScrollDropLootData", "detailLootType": 1, "count": 1})
            if mode == 0 and stage in ADVENTURE_RECRUITS:
                first.append({"$type": "CharacterDropLootData", "idx": ADVENTURE_RECRUITS[stage]})
            if mode in (4, 5):
                drops.append({"$type": "MoneyDropLootData", "detailLootType": 4, "dropPercentage": 20, "count": 1})
            if mode == 3:
                drops.append({"$type": "RelicDropLootData", "idx": 1 + stage % len(RELICS), "dropPercentage": 5})
            background = element + 1 if mode == 0 else MODE_BACKGROUND[mode]
            write("GameData/StageData/%s/stage_%03d.json" % (folder, stage),
                  {"battleModeType": mode, "stageNum": stage, "backgroundImageNum": background, "level": level,
                   "upgrade": adventure_upgrade(stage) if mode == 0 else stage // 15, "maximumTurn": 40 if mode != 2 else 30,
                   "maximumItemCount": 10 if mode != 2 else 5, "dropLootDatas": drops,
                   "firstClearDropLootDatas": first, "waveDatas": waves})


# Characters who join on an Adventure stage's first clear: the deck is full by stage 12.
ADVENTURE_RECRUITS = {3: 36, 7: 17, 12: 20, 25: 23, 40: 37, 55: 9, 70: 42}


def equipment_for(level, stage):
    grade = min(4, level // 14)
    # Ten pieces of each grade: the first block holds 2 a grade, the second 4 a grade.
    return (grade * 2 + 1 + stage % 2) if stage % 3 else (11 + grade * 4 + stage % 4)


def main():
    characters = write_characters()
    write_visuals()
    write_equipment()
    write_items()
    write_relics()
    write_values()
    rows = {r["idx"]: r for r in json.load(open(os.path.join(ROOT, "GameData/Ravenmark - characterDataList.json"),
                                                encoding="utf-8"))}
    write_stages(characters, rows)


if __name__ == "__main__":
    main()
