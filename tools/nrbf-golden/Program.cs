// Writes the golden streams that the C++ tests compare against, reads back streams that the C++
// writer produced (re-serializing them so the tests can check every value survived), and times
// this runtime's serializer on the benchmark data.
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;

[assembly: AssemblyVersion("1.0.0.0")]

public static class Program {
    static readonly DateTime Created = new DateTime(2026, 1, 1, 12, 0, 0, DateTimeKind.Local);

    static string Encode(object graph, bool wholeBuffer) {
        var stream = new MemoryStream();
        new BinaryFormatter().Serialize(stream, graph);
        // The game encodes the stream's whole buffer, zero tail included.
        byte[] bytes = wholeBuffer ? stream.GetBuffer() : stream.ToArray();
        return Convert.ToBase64String(bytes);
    }

    static object Decode(string base64) {
        return new BinaryFormatter().Deserialize(new MemoryStream(Convert.FromBase64String(base64.Trim())));
    }

    static int uidCounter = 0;
    static string NextUid() {
        ++uidCounter;
        return string.Format("{0:x8}-0000-4000-8000-{1:x12}", 0x1000 + uidCounter, uidCounter * 7919);
    }

    static UserInfoDatabase PopulatedInfo() {
        var info = new UserInfoDatabase(new DateTime(2025, 3, 4, 5, 6, 7, DateTimeKind.Local).AddTicks(1234567));
        info.cloudLoadCoolTime = new DateTime(2026, 2, 3, 4, 5, 6, DateTimeKind.Utc);
        info.moneyList[MoneyType.Coin] = 9876543210L;
        info.moneyList[MoneyType.TransStone] = -5;
        info.scrollList[LootScrollType.RelicsScroll] = 12;
        info.manualAutoBattle = true;
        info.speedx2 = true;
        info.soundBgmOn = false;
        info.frame60 = false;
        info.language = SystemLanguage.Japanese;
        info.purchasedShopItem.Add("rewards_x2");
        info.purchasedShopItem.Add("보석 상자");
        info.purchasedShopItem.Add("rewards_x2");
        info.FindMissionInfo(MissionType.Character, 4).allow = true;
        info.FindMissionInfo(MissionType.Character, 16).rewarded = true;
        info.FindMissionInfo(MissionType.Relic, 7).allow = true;
        return info;
    }

    static UserCharacterDatabase PopulatedCharacters(UserInfoDatabase info) {
        var db = new UserCharacterDatabase(info, NextUid);
        var hero = db.characters[1];
        hero.level = 37;
        hero.upgrade = 3;
        hero.transcendence = 2;
        hero.exp = 1234;
        hero.isLocked = true;
        hero.equipedEquipments[0] = "e-0001";
        hero.equipedEquipments[2] = "e-0002";
        // A character whose slots were never set up: its dictionary never held an entry.
        var bare = new UserCharacterDatabase.UserCharacterData { uid = "한글-uid", idx = 99 };
        db.characters.Add(bare);
        db.placedCharacterDecks[1][5] = hero.uid;
        db.placedCharacterDecks[2][0] = null;
        return db;
    }

    static UserInventoryDatabase PopulatedInventory() {
        var db = new UserInventoryDatabase();
        db.relics.Add(new UserInventoryDatabase.UserRelicData { idx = 7, count = 2 });
        db.relics.Add(new UserInventoryDatabase.UserRelicData { idx = 9, count = 1 });
        db.equipments.Add(new UserInventoryDatabase.UserEquipmentData { uid = "e-0001", idx = 11, upgrade = 4, equipedCharacterUId = "c-1", isLocked = true });
        db.equipments.Add(new UserInventoryDatabase.UserEquipmentData { uid = "e-0002", idx = 12 });
        db.items.Add(new UserInventoryDatabase.UserItemData { idx = 3, count = 5 });
        db.placedRelicDecks[0] = new[] { 9, -1, 7 };
        db.itemMaxCountLevel = 4;
        return db;
    }

    static UserBattleModeDatabase PopulatedBattleMode() {
        var db = new UserBattleModeDatabase();
        db.selectedStageNums[BattleModeType.Boss] = 5;
        db.selectedDeckNums[BattleModeType.Dungeon] = 2;
        db.selectedRelicDeckNums[BattleModeType.Devildom] = 1;
        db.highestStageNums[BattleModeType.Adventure] = 12;
        db.autoBattleOnly = true;
        return db;
    }

    static void Golden(string dir) {
        Directory.CreateDirectory(dir);
        Action<string, object, bool> write = (name, graph, whole) =>
            File.WriteAllText(Path.Combine(dir, name + ".b64"), Encode(graph, whole) + "\n");

        uidCounter = 0;
        var info = new UserInfoDatabase(Created);
        write("UserInfoDatabase-defaults", info, true);
        write("UserCharacterDatabase-defaults", new UserCharacterDatabase(info, NextUid), true);
        write("UserInventoryDatabase-defaults", new UserInventoryDatabase(), true);
        write("UserBattleModeDatabase-defaults", new UserBattleModeDatabase(), true);

        uidCounter = 100;
        var pinfo = PopulatedInfo();
        var pchars = PopulatedCharacters(pinfo);
        var pinv = PopulatedInventory();
        var pmode = PopulatedBattleMode();
        write("UserInfoDatabase-populated", pinfo, false);
        write("UserCharacterDatabase-populated", pchars, false);
        write("UserInventoryDatabase-populated", pinv, false);
        write("UserBattleModeDatabase-populated", pmode, false);
        write("cloud-populated", new List<UserDataBase> { pinfo, pinv, pchars, pmode }, true);
    }

    static Type ClassOf(string name) {
        if (name == "cloud") return typeof(List<UserDataBase>);
        Type type = Type.GetType(name);
        if (type == null || !typeof(UserDataBase).IsAssignableFrom(type)) throw new ArgumentException("unknown class " + name);
        return type;
    }

    // Deserializes IN (Base64 of CLASS), checks the root's class and writes it back out, so the
    // caller can compare what this runtime understood with what it wrote.
    static void RoundTrip(string name, string input, string output) {
        object graph = Decode(File.ReadAllText(input));
        Type expected = ClassOf(name);
        if (graph == null || graph.GetType() != expected)
            throw new InvalidDataException("root is " + (graph == null ? "null" : graph.GetType().FullName) + ", expected " + expected.FullName);
        File.WriteAllText(output, Encode(graph, false) + "\n");
    }

    static void Bench() {
        uidCounter = 0;
        var info = new UserInfoDatabase(Created);
        var chars = new UserCharacterDatabase(info, NextUid);
        var inv = new UserInventoryDatabase();
        var mode = new UserBattleModeDatabase();
        while (inv.equipments.Count < 300)
            inv.equipments.Add(new UserInventoryDatabase.UserEquipmentData { uid = NextUid(), idx = inv.equipments.Count % 40 });
        int e = 0;
        while (chars.characters.Count < 300) {
            var c = chars.AddNewCharacter(info, chars.characters.Count % 50, NextUid());
            for (int s = 0; s < 3; ++s) c.equipedEquipments[s] = inv.equipments[(e++) % 300].uid;
        }
        var all = new object[] { info, inv, chars, mode };

        Func<Action, int, double> time = (action, n) => {
            for (int i = 0; i < n / 10 + 1; ++i) action();
            var watch = Stopwatch.StartNew();
            for (int i = 0; i < n; ++i) action();
            return watch.Elapsed.TotalMilliseconds * 1000.0 / n;
        };
        string[] stored = new string[4];
        double saveInfo = time(() => Encode(info, true), 2000);
        double saveAll = time(() => { for (int i = 0; i < 4; ++i) stored[i] = Encode(all[i], true); }, 200);
        double loadAll = time(() => { for (int i = 0; i < 4; ++i) Decode(stored[i]); }, 200);
        Console.WriteLine("SaveUserInfo_us {0:F1}", saveInfo);
        Console.WriteLine("SaveUserDataAll_us {0:F1}", saveAll);
        Console.WriteLine("LoadUserDataAll_us {0:F1}", loadAll);
    }

    public static int Main(string[] args) {
        try {
            if (args.Length == 2 && args[0] == "golden") Golden(args[1]);
            else if (args.Length == 4 && args[0] == "roundtrip") RoundTrip(args[1], args[2], args[3]);
            else if (args.Length == 1 && args[0] == "bench") Bench();
            else {
                Console.Error.WriteLine("usage: Ravenmark.exe golden DIR | roundtrip CLASS IN OUT | bench");
                return 2;
            }
            return 0;
        } catch (Exception e) {
            Console.Error.WriteLine(e.GetType().Name + ": " + e.Message);
            return 1;
        }
    }
}
