#!/usr/bin/env python3
"""Writes the English and Japanese rows of the shipped skills, equipment, items
and relics into the localization table, keyed by each definition's stem
("Skill_<asset>", "Equipment_<idx>", "Item_<idx>", "Relic_<idx>") with "_Name"
and "_Description". The Korean column is the record's own text.

The translations below are keyed by the Korean text, so a renamed or new
definition stops the script with its file named until its translation is added
here. Rows of other keys (interface texts, characters) are kept as they are.

    tools/content-seed/definition_texts.py [CONTENT_DIR]
"""
import glob
import json
import os
import sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "content")
TABLE = os.path.join(ROOT, "GameData", "Ravenmark - localizationList.json")
PREFIXES = ("Skill_", "Equipment_", "Item_", "Relic_")

# Korean name: (English, Japanese).
NAMES = {
    # Skills.
    "연쇄 화염": ("Blaze Chain", "連鎖の炎"),
    "빛의 보호막": ("Radiant Shield", "光の障壁"),
    "밤의 장막": ("Night Veil", "夜の帳"),
    "아이기스": ("Aegis", "アイギス"),
    "심판": ("Judgement", "審判"),
    "성역": ("Sanctuary", "聖域"),
    "얼음 가시 방패": ("Icicle Shield", "氷棘の盾"),
    "어둠의 일격": ("Dusk Strike", "闇の一撃"),
    "잠의 꽃": ("Slumber Bloom", "眠りの花"),
    "야생의 성장": ("Wild Growth", "野生の成長"),
    "회오리": ("Whirlwind", "旋風"),
    "나무껍질 피부": ("Bark Skin", "樹皮の肌"),
    "봉인": ("Seal", "封印"),
    "수액 치료": ("Sap Mend", "樹液の癒し"),
    "화염의 일격": ("Flame Strike", "炎の一撃"),
    "숲의 일격": ("Grove Strike", "森の一撃"),
    "방패 치기": ("Shield Bash", "シールドバッシュ"),
    "연속 베기": ("Double Cut", "連続斬り"),
    "뇌광창": ("Thunder Lance", "雷光槍"),
    "화염 베기": ("Flame Slash", "炎斬り"),
    "독 포자": ("Venom Spores", "毒胞子"),
    "잿불의 저주": ("Ember Curse", "残り火の呪い"),
    "사자후": ("Lion's Roar", "獅子吼"),
    "긍지": ("Pride", "誇り"),
    "깊은 고요": ("Deep Calm", "深き静寂"),
    "바다의 축복": ("Ocean's Blessing", "海の祝福"),
    "빛의 일격": ("Dawn Strike", "光の一撃"),
    "잠의 입맞춤": ("Sleep Kiss", "眠りの口づけ"),
    "성스러운 도발": ("Holy Taunt", "聖なる挑発"),
    "찬가": ("Hymn", "賛歌"),
    "치유의 물결": ("Healing Wave", "癒しの波"),
    "정화": ("Purify", "浄化"),
    "결집": ("Rally", "結集"),
    "굳건함": ("Steadfast", "不動"),
    "빗방울 바늘": ("Rain Needles", "雨の針"),
    "암흑의 일격": ("Dark Stun", "暗黒の一撃"),
    "해체": ("Unravel", "解体"),
    "얼어붙은 시간": ("Frozen Time", "凍てつく時"),
    "속사": ("Quick Draw", "速射"),
    "무명의 일격": ("Wanderer Strike", "無の一撃"),
    "일식": ("Eclipse", "日食"),
    "광기": ("Madness", "狂気"),
    "파도창": ("Tidal Lance", "波濤槍"),
    "폭염": ("Detonate", "爆炎"),
    "불사조의 업화": ("Rebirth Flame", "不死鳥の業火"),
    "꺼지지 않는 불": ("Undying Fire", "消えぬ炎"),
    "눈부신 섬광": ("Blinding Glare", "眩い閃光"),
    "정전기장": ("Static Field", "静電場"),
    "피의 만찬": ("Blood Feast", "血の饗宴"),
    "불씨": ("Kindle", "火種"),
    "따스한 불꽃": ("Warm Light", "温かな炎"),
    "가시 베기": ("Thorn Cut", "棘斬り"),
    "불비": ("Fire Rain", "火の雨"),
    "공포의 기운": ("Dread Aura", "恐怖の気"),
    "뿌리 올가미": ("Root Snare", "根の罠"),
    "태양창": ("Sun Spear", "太陽槍"),
    "바위 수호": ("Stone Guard", "岩の守り"),
    "소용돌이": ("Whirlpool", "渦潮"),
    "버티기": ("Hold Fast", "踏ん張り"),
    "용암 방벽": ("Lava Wall", "溶岩の壁"),
    "물결의 일격": ("Tide Strike", "水の一撃"),
    # Items.
    "회복 물약": ("Potion", "回復薬"),
    "마나 물약": ("Mana Potion", "マナ薬"),
    "큰 회복 물약": ("Hi-Potion", "上回復薬"),
    "해독제": ("Antidote", "解毒剤"),
    "화염 폭탄": ("Fire Bomb", "火炎弾"),
    "가속 물약": ("Haste Potion", "加速薬"),
    "보호의 부적": ("Ward Charm", "守りの護符"),
    "불사조의 깃털": ("Phoenix Down", "不死鳥の羽"),
    "엘릭서": ("Elixir", "エリクサー"),
    "신의 가호": ("Divine Grace", "神の加護"),
    # Relics.
    "생명의 돌": ("Life Stone", "命の石"),
    "힘의 돌": ("Power Stone", "力の石"),
    "수호의 돌": ("Guard Stone", "守護の石"),
    "바람의 깃털": ("Wind Feather", "風の羽"),
    "매의 눈": ("Hawk Eye", "鷹の目"),
    "그림자 망토": ("Shadow Cloak", "影の外套"),
    "날카로운 송곳니": ("Sharp Fang", "鋭い牙"),
    "파멸의 인장": ("Ruin Seal", "破滅の印"),
    "저주의 수정": ("Curse Crystal", "呪いの水晶"),
    "정화의 수정": ("Pure Crystal", "浄化の水晶"),
    "샘물의 잔": ("Spring Cup", "泉の杯"),
    "관통의 화살촉": ("Pierce Tip", "貫通の鏃"),
    "철벽의 문장": ("Iron Crest", "鉄壁の紋章"),
    "재생의 씨앗": ("Regen Seed", "再生の種"),
}

# Equipment names are a quality and a piece: "낡은 검" is an "Old Sword".
QUALITIES = {"낡은": ("Old", "古びた"), "단단한": ("Sturdy", "頑丈な"), "빛나는": ("Shining", "輝く"),
             "영웅의": ("Hero's", "英雄の"), "전설의": ("Legend", "伝説の")}
PIECES = {"검": ("Sword", "剣"), "갑옷": ("Armour", "鎧"), "반지": ("Ring", "指輪"), "창": ("Spear", "槍"),
          "방패": ("Shield", "盾"), "목걸이": ("Necklace", "首飾り")}

# Korean description: (English, Japanese).
DESCRIPTIONS = {
    "적 셋에게 번갈아 110% 피해를 줍니다.": ("Deals 110% damage to three enemies in turn.", "敵3体に順に110%のダメージを与えます。"),
    "체력이 가장 낮은 아군을 회복하고, 2턴 동안 받는 공격을 두 번까지 막아 줍니다.": ("Heals the weakest ally and, for 2 turns, blocks up to two hits it takes.", "HPが最も低い味方を回復し、2ターンの間、受ける攻撃を2回まで防ぎます。"),
    "아군 하나를 회복하고 2턴 동안 회피율을 높입니다.": ("Heals one ally and raises its dodge for 2 turns.", "味方1体を回復し、2ターン回避率を上げます。"),
    "전투 시작 시 자신에게 보호를 겁니다.": ("At the start of battle, protects itself.", "戦闘開始時、自身に保護をかけます。"),
    "적 전체에게 100% 피해를 주고 마나 회복을 막습니다.": ("Deals 100% damage to all enemies and blocks mana recovery.", "敵全体に100%のダメージを与え、マナ回復を封じます。"),
    "아군 전체에게 1턴 동안 무적을 겁니다.": ("Makes all allies invincible for 1 turn.", "味方全体を1ターン無敵にします。"),
    "자신에게 2턴 동안 얼음 방패를 둘러 공격한 적에게 반격합니다.": ("Wraps itself in an ice shield for 2 turns that strikes back at attackers.", "2ターン氷の盾をまとい、攻撃してきた敵に反撃します。"),
    "적 하나에게 공격력 100%의 피해를 줍니다.": ("Deals 100% of attack as damage to one enemy.", "敵1体に攻撃力100%のダメージを与えます。"),
    "적 전체를 재웁니다.": ("Puts all enemies to sleep.", "敵全体を眠らせます。"),
    "적 하나에게 180% 피해를 주고 중독과 출혈을 일으킵니다.": ("Deals 180% damage to one enemy and inflicts poison and bleeding.", "敵1体に180%のダメージを与え、毒と出血を与えます。"),
    "적 전체에게 100% 피해를 줍니다.": ("Deals 100% damage to all enemies.", "敵全体に100%のダメージを与えます。"),
    "자신에게 2턴 동안 지속 피해 면역을 겁니다.": ("Makes itself immune to damage over time for 2 turns.", "2ターン、自身を継続ダメージ無効にします。"),
    "적 하나에게 120% 피해를 주고 2턴 동안 버프를 받지 못하게 합니다.": ("Deals 120% damage to one enemy and stops it gaining buffs for 2 turns.", "敵1体に120%のダメージを与え、2ターン強化を受けられなくします。"),
    "아군 하나를 회복하고 2턴 동안 재생을 겁니다.": ("Heals one ally and gives it regeneration for 2 turns.", "味方1体を回復し、2ターン再生をかけます。"),
    "적 하나에게 110% 피해를 주고 40% 확률로 기절시킵니다.": ("Deals 110% damage to one enemy with a 40% chance to stun.", "敵1体に110%のダメージを与え、40%の確率で気絶させます。"),
    "적 하나에게 두 번 85% 피해를 줍니다.": ("Deals 85% damage to one enemy twice.", "敵1体に85%のダメージを2回与えます。"),
    "적 하나에게 140% 피해를 주고 감전을 겁니다.": ("Deals 140% damage to one enemy and shocks it.", "敵1体に140%のダメージを与え、感電させます。"),
    "적 하나에게 160% 피해를 주고 60% 확률로 화상을 입힙니다.": ("Deals 160% damage to one enemy with a 60% chance to burn.", "敵1体に160%のダメージを与え、60%の確率で火傷を負わせます。"),
    "적 전체를 중독시킵니다.": ("Poisons all enemies.", "敵全体を毒状態にします。"),
    "적 하나의 방어력을 2턴 동안 30% 낮추고 보호막 회복을 막습니다.": ("Lowers one enemy's defence by 30% for 2 turns and blocks its shield recovery.", "敵1体の防御力を2ターン30%下げ、シールド回復を封じます。"),
    "적 전체에게 140% 피해를 주고 속도를 낮춥니다.": ("Deals 140% damage to all enemies and lowers their speed.", "敵全体に140%のダメージを与え、速度を下げます。"),
    "전투 시작 시 아군 전체의 치명 확률을 2턴 동안 15 높입니다.": ("At the start of battle, raises all allies' critical chance by 15 for 2 turns.", "戦闘開始時、味方全体の会心率を2ターン15上げます。"),
    "전투 시작 시 아군 전체에게 2턴 동안 재생을 겁니다.": ("At the start of battle, gives all allies regeneration for 2 turns.", "戦闘開始時、味方全体に2ターン再生をかけます。"),
    "아군 전체를 공격력 120%만큼 회복하고, 쓰러진 아군 하나를 체력 40%로 되살립니다.": ("Heals all allies by 120% of attack and revives one fallen ally with 40% HP.", "味方全体を攻撃力120%分回復し、倒れた味方1体をHP40%で蘇生します。"),
    "적 하나를 재우고 버프를 없앱니다.": ("Puts one enemy to sleep and removes its buffs.", "敵1体を眠らせ、強化を解除します。"),
    "적 전체를 도발하고 자신의 방어력을 높입니다.": ("Taunts all enemies and raises its own defence.", "敵全体を挑発し、自身の防御力を上げます。"),
    "아군 전체를 공격력 90%만큼 회복합니다.": ("Heals all allies by 90% of attack.", "味方全体を攻撃力90%分回復します。"),
    "체력이 가장 낮은 아군을 공격력 180%만큼 회복합니다.": ("Heals the weakest ally by 180% of attack.", "HPが最も低い味方を攻撃力180%分回復します。"),
    "아군 하나의 해로운 효과를 모두 없앱니다.": ("Removes every harmful effect from one ally.", "味方1体の弱体効果をすべて解除します。"),
    "아군 전체의 공격력을 2턴 동안 20% 높입니다.": ("Raises all allies' attack by 20% for 2 turns.", "味方全体の攻撃力を2ターン20%上げます。"),
    "아군 하나에게 2턴 동안 해로운 효과 면역을 겁니다.": ("Makes one ally immune to harmful effects for 2 turns.", "味方1体を2ターン弱体効果無効にします。"),
    "무작위 적에게 네 번 55% 피해를 줍니다.": ("Deals 55% damage to random enemies four times.", "ランダムな敵に55%のダメージを4回与えます。"),
    "적 하나에게 큰 피해를 주고 기절시킵니다.": ("Deals heavy damage to one enemy and stuns it.", "敵1体に大ダメージを与え、気絶させます。"),
    "적 하나의 이로운 효과를 모두 없앱니다.": ("Removes every helpful effect from one enemy.", "敵1体の強化効果をすべて解除します。"),
    "적 하나의 행동 게이지 회복을 2턴 동안 막고 속도를 낮춥니다.": ("Stops one enemy's action gauge filling for 2 turns and lowers its speed.", "敵1体の行動ゲージ回復を2ターン封じ、速度を下げます。"),
    "무작위 적 셋에게 70% 피해를 줍니다.": ("Deals 70% damage to three random enemies.", "ランダムな敵3体に70%のダメージを与えます。"),
    "적 전체에게 120% 피해를 주고 모든 회복을 막습니다.": ("Deals 120% damage to all enemies and blocks all recovery.", "敵全体に120%のダメージを与え、すべての回復を封じます。"),
    "적 하나가 스스로를 공격하게 만듭니다.": ("Makes one enemy attack itself.", "敵1体に自身を攻撃させます。"),
    "적 하나에게 170% 피해를 줍니다.": ("Deals 170% damage to one enemy.", "敵1体に170%のダメージを与えます。"),
    "적 하나의 화상을 한꺼번에 터뜨립니다.": ("Sets off all of one enemy's burns at once.", "敵1体の火傷を一気に爆発させます。"),
    "적 전체에게 130% 피해를 주고 화상을 입힙니다.": ("Deals 130% damage to all enemies and burns them.", "敵全体に130%のダメージを与え、火傷を負わせます。"),
    "전투 시작 시 자신에게 2턴 동안 불사를 겁니다.": ("At the start of battle, makes itself undying for 2 turns.", "戦闘開始時、自身に2ターン不死をかけます。"),
    "적 하나의 정확도를 2턴 동안 30% 낮춥니다.": ("Lowers one enemy's accuracy by 30% for 2 turns.", "敵1体の命中率を2ターン30%下げます。"),
    "적 전체에게 감전을 겁니다.": ("Shocks all enemies.", "敵全体を感電させます。"),
    "적 하나에게 150% 피해를 주고 자신에게 2턴 동안 흡혈을 겁니다.": ("Deals 150% damage to one enemy and gives itself life drain for 2 turns.", "敵1体に150%のダメージを与え、自身に2ターン吸血をかけます。"),
    "전투 시작 시 아군 전체의 공격력을 2턴 동안 10% 높입니다.": ("At the start of battle, raises all allies' attack by 10% for 2 turns.", "戦闘開始時、味方全体の攻撃力を2ターン10%上げます。"),
    "체력이 가장 낮은 아군을 공격력 170%만큼 회복합니다.": ("Heals the weakest ally by 170% of attack.", "HPが最も低い味方を攻撃力170%分回復します。"),
    "적 하나에게 150% 피해를 주고 출혈을 일으킵니다.": ("Deals 150% damage to one enemy and makes it bleed.", "敵1体に150%のダメージを与え、出血させます。"),
    "적 전체에게 80% 피해를 주고 40% 확률로 화상을 입힙니다.": ("Deals 80% damage to all enemies with a 40% chance to burn.", "敵全体に80%のダメージを与え、40%の確率で火傷を負わせます。"),
    "적 전체의 공격력을 2턴 동안 20% 낮춥니다.": ("Lowers all enemies' attack by 20% for 2 turns.", "敵全体の攻撃力を2ターン20%下げます。"),
    "적 하나에게 120% 피해를 주고 체력 회복을 막습니다.": ("Deals 120% damage to one enemy and blocks its HP recovery.", "敵1体に120%のダメージを与え、HP回復を封じます。"),
    "적 하나에게 160% 피해를 줍니다. 빗나가지 않습니다.": ("Deals 160% damage to one enemy. Never misses.", "敵1体に160%のダメージを与えます。必中です。"),
    "아군 전체의 방어력을 2턴 동안 25% 높입니다.": ("Raises all allies' defence by 25% for 2 turns.", "味方全体の防御力を2ターン25%上げます。"),
    "적 전체에게 90% 피해를 주고 마나 회복을 막습니다.": ("Deals 90% damage to all enemies and blocks mana recovery.", "敵全体に90%のダメージを与え、マナ回復を封じます。"),
    "자신의 방어력을 2턴 동안 50% 높입니다.": ("Raises its own defence by 50% for 2 turns.", "自身の防御力を2ターン50%上げます。"),
    "적 전체를 도발하고 자신에게 2턴 동안 치명 피해 감소를 겁니다.": ("Taunts all enemies and reduces critical damage to itself for 2 turns.", "敵全体を挑発し、自身に2ターン会心ダメージ軽減をかけます。"),
    # Items.
    "아군 하나의 체력을 최대 체력의 30%만큼 회복합니다.": ("Restores 30% of max HP to one ally.", "味方1体のHPを最大HPの30%回復します。"),
    "아군 하나의 마나를 최대 마나의 50%만큼 회복합니다.": ("Restores 50% of max mana to one ally.", "味方1体のマナを最大マナの50%回復します。"),
    "아군 하나의 체력을 최대 체력의 60%만큼 회복합니다.": ("Restores 60% of max HP to one ally.", "味方1体のHPを最大HPの60%回復します。"),
    "적 전체에게 공격력 120%의 피해를 줍니다.": ("Deals 120% of attack as damage to all enemies.", "敵全体に攻撃力120%のダメージを与えます。"),
    "아군 전체의 속도를 2턴 동안 20% 높입니다.": ("Raises all allies' speed by 20% for 2 turns.", "味方全体の速度を2ターン20%上げます。"),
    "아군 전체가 2턴 동안 받는 공격을 한 번 막아 냅니다.": ("For 2 turns, each ally blocks the next hit it takes.", "2ターンの間、味方全体が次に受ける攻撃を1回防ぎます。"),
    "쓰러진 아군 하나를 체력 60%, 마나와 행동 게이지 50%로 되살립니다.": ("Revives one fallen ally with 60% HP, 50% mana and 50% action gauge.", "倒れた味方1体をHP60%、マナと行動ゲージ50%で蘇生します。"),
    "아군 전체의 체력과 마나를 모두 회복합니다.": ("Fully restores all allies' HP and mana.", "味方全体のHPとマナを全回復します。"),
}

GRADE_PIECE_SUFFIX = " 등급의 "
RELIC_SUFFIX = ": 파티 전체의 능력치를 높입니다."


def fail(file, what):
    sys.exit("%s: no translation for %s: add it to %s" % (file, what, os.path.basename(__file__)))


def name_of(file, kr):
    if kr in NAMES:
        return NAMES[kr]
    quality, _, piece = kr.partition(" ")
    if quality in QUALITIES and piece in PIECES:
        q, p = QUALITIES[quality], PIECES[piece]
        return q[0] + " " + p[0], q[1] + p[1]
    fail(file, "the name " + json.dumps(kr, ensure_ascii=False))


def description_of(file, kr, name):
    if kr in DESCRIPTIONS:
        return DESCRIPTIONS[kr]
    if kr.endswith(RELIC_SUFFIX):
        return name[0] + ": raises the whole party's stats.", name[1] + "：パーティー全体の能力を上げます。"
    grade, sep, rest = kr.partition(GRADE_PIECE_SUFFIX)
    if sep and rest.endswith("입니다.") and rest[:-4] in PIECES:
        piece = PIECES[rest[:-4]]
        article = "A" if grade == "B" else "An"  # "an A-grade", "an SS-grade"
        return "%s %s-grade %s." % (article, grade, piece[0].lower()), "%sグレードの%sです。" % (grade, piece[1])
    fail(file, "the description " + json.dumps(kr, ensure_ascii=False))


def rows(stem, file, record):
    kr_name, kr_description = record.get("displayName", ""), record.get("description", "")
    name = name_of(file, kr_name)
    out = [{"key": stem + "_Name", "kr": kr_name, "en": name[0], "jp": name[1]}]
    if kr_description:
        en, jp = description_of(file, kr_description, name)
        out.append({"key": stem + "_Description", "kr": kr_description, "en": en, "jp": jp})
    return out


def definitions():
    out = []
    for file in sorted(glob.glob(os.path.join(ROOT, "Skills", "**", "*.json"), recursive=True)):
        asset = os.path.relpath(file, os.path.join(ROOT, "Skills"))[:-len(".json")]
        out += rows("Skill_" + asset, file, json.load(open(file, encoding="utf-8"))["skillData"])
    for folder, stem in (("Equipment", "Equipment_"), ("Item", "Item_"), ("Relic", "Relic_")):
        records = []
        for file in glob.glob(os.path.join(ROOT, "GameData", folder, "*.json")):
            record = json.load(open(file, encoding="utf-8"))
            records.append((record["idx"], file, record.get("itemData", record)))
        for idx, file, record in sorted(records, key=lambda r: r[0]):
            out += rows(stem + str(idx), file, record)
    return out


def main():
    kept = [r for r in json.load(open(TABLE, encoding="utf-8")) if not r["key"].startswith(PREFIXES)]
    table = kept + definitions()
    with open(TABLE, "w", encoding="utf-8") as out:
        out.write("[\n" + ",\n".join("  " + json.dumps(r, ensure_ascii=False) for r in table) + "\n]\n")


if __name__ == "__main__":
    main()
