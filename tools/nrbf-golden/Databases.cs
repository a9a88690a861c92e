// The player databases as the other runtime declares them: the same classes, fields and order as
// the C++ ones, so its binary serializer writes the streams our reader must accept.
using System;
using System.Collections.Generic;

public enum MoneyType { Coin = 0, LegendCharacterStone = 1, LegendEquipmentStone = 2, RelicsStone = 3, TransStone = 4, Other = 5 }
public enum LootScrollType { NormalCharacterScroll = 0, RareCharacterScroll = 1, LegendCharacterScroll = 2, NormalEquipmentScroll = 3, RareEquipmentScroll = 4, LegendEquipmentScroll = 5, RelicsScroll = 6 }
public enum MissionType { Character = 0, Equipment = 1, Item = 2, Relic = 3 }
public enum BattleModeType { Adventure = 0, MiddleEarth = 1, Boss = 2, Dungeon = 3, SpiritEarth = 4, Devildom = 5, None = 6 }
public enum SystemLanguage { English = 10, Japanese = 22, Korean = 23 }

[Serializable]
public abstract class UserDataBase {
    public abstract string Key();
}

[Serializable]
public abstract class UserDatabase<T> : UserDataBase where T : UserDatabase<T> {
    [NonSerialized] public static T inst;
    public override string Key() { return typeof(T).Name; }
}

[Serializable]
public class UserInfoDatabase : UserDatabase<UserInfoDatabase> {
    [Serializable]
    public class MissionInfo {
        public int idx;
        public bool allow;
        public bool rewarded;
    }

    public DateTime firstStartTime;
    public Dictionary<MoneyType, long> moneyList = new Dictionary<MoneyType, long>();
    public Dictionary<LootScrollType, long> scrollList = new Dictionary<LootScrollType, long>();
    public bool manualAutoBattle = false;
    public bool autoBattle = false;
    public bool speedx2 = false;
    public bool soundBgmOn = true;
    public bool soundEffectOn = true;
    public bool displayMaintainEffectOn = true;
    public bool frame60 = true;
    public SystemLanguage language = SystemLanguage.Korean;
    public bool autoSave = true;
    public DateTime cloudLoadCoolTime;
    public List<string> purchasedShopItem = new List<string>();
    public Dictionary<MissionType, List<MissionInfo>> missionList = new Dictionary<MissionType, List<MissionInfo>>();

    public UserInfoDatabase(DateTime now) {
        firstStartTime = now;
        cloudLoadCoolTime = now;
        foreach (MoneyType m in new[] { MoneyType.Coin, MoneyType.LegendCharacterStone, MoneyType.LegendEquipmentStone, MoneyType.RelicsStone, MoneyType.TransStone })
            moneyList.Add(m, 0);
        for (int s = 0; s < 7; ++s) scrollList.Add((LootScrollType)s, 0);
        foreach (MissionType t in new[] { MissionType.Character, MissionType.Equipment, MissionType.Item, MissionType.Relic })
            missionList.Add(t, new List<MissionInfo>());
    }

    public MissionInfo FindMissionInfo(MissionType type, int idx) {
        foreach (var m in missionList[type]) if (m.idx == idx) return m;
        var info = new MissionInfo { idx = idx };
        missionList[type].Add(info);
        return info;
    }
}

[Serializable]
public class UserCharacterDatabase : UserDatabase<UserCharacterDatabase> {
    [Serializable]
    public class UserCharacterData {
        public string uid;
        public int idx;
        public int level = 1;
        public int upgrade = 0;
        public int transcendence = 0;
        public int exp = 0;
        public Dictionary<int, string> equipedEquipments = new Dictionary<int, string>();
        public bool isLocked = false;
    }

    public List<UserCharacterData> characters = new List<UserCharacterData>();
    public List<string[]> placedCharacterDecks = new List<string[]>();

    public UserCharacterDatabase(UserInfoDatabase info, Func<string> newUid) {
        for (int d = 0; d < 3; ++d) {
            var deck = new string[6];
            for (int s = 0; s < 6; ++s) deck[s] = "";
            placedCharacterDecks.Add(deck);
        }
        foreach (int idx in new[] { 4, 16, 2 }) AddNewCharacter(info, idx, newUid());
        for (int s = 0; s < characters.Count && s < 6; ++s) placedCharacterDecks[0][s] = characters[s].uid;
    }

    public UserCharacterData AddNewCharacter(UserInfoDatabase info, int idx, string uid) {
        var c = new UserCharacterData { uid = uid, idx = idx };
        for (int s = 0; s < 3; ++s) c.equipedEquipments.Add(s, "");
        characters.Add(c);
        info.FindMissionInfo(MissionType.Character, idx).allow = true;
        return c;
    }
}

[Serializable]
public class UserInventoryDatabase : UserDatabase<UserInventoryDatabase> {
    [Serializable]
    public class UserEquipmentData {
        public string uid;
        public int idx;
        public int upgrade = 0;
        public string equipedCharacterUId = "";
        public bool isLocked = false;
    }
    [Serializable]
    public class UserRelicData {
        public int idx;
        public int count;
    }
    [Serializable]
    public class UserItemData {
        public int idx;
        public int count;
    }

    public List<UserRelicData> relics = new List<UserRelicData>();
    public List<UserEquipmentData> equipments = new List<UserEquipmentData>();
    public List<UserItemData> items = new List<UserItemData>();
    public List<int[]> placedRelicDecks = new List<int[]>();
    public int itemMaxCountLevel = 1;

    public UserInventoryDatabase() {
        for (int d = 0; d < 3; ++d) placedRelicDecks.Add(new[] { -1, -1, -1 });
    }
}

[Serializable]
public class UserBattleModeDatabase : UserDatabase<UserBattleModeDatabase> {
    public Dictionary<BattleModeType, int> selectedStageNums = new Dictionary<BattleModeType, int>();
    public Dictionary<BattleModeType, int> selectedDeckNums = new Dictionary<BattleModeType, int>();
    public Dictionary<BattleModeType, int> selectedRelicDeckNums = new Dictionary<BattleModeType, int>();
    public Dictionary<BattleModeType, int> highestStageNums = new Dictionary<BattleModeType, int>();
    public bool autoBattleOnly = false;

    public UserBattleModeDatabase() {
        for (int m = 0; m <= 6; ++m) {
            selectedStageNums.Add((BattleModeType)m, 1);
            selectedDeckNums.Add((BattleModeType)m, 0);
            selectedRelicDeckNums.Add((BattleModeType)m, 0);
            highestStageNums.Add((BattleModeType)m, 0);
        }
    }
}
