// Reference for the save files: .NET's own BinaryFormatter (on mono) writing and reading the
// three records, so the C++ codec can be compared byte for byte. Built as Brontor.exe so that
// the library it names is "Brontor, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null".
//
//   write DIR VALUES   writes DIR/playerInfo*.dat from a values file
//   dump DIR           reads DIR/playerInfo*.dat and prints them as a values file
//   bench DIR N        stores and loads all three records N times; prints nanoseconds per round
//   bench-codec N      the same in memory, without files
//
// Values file: one "name value..." line per member; floats as the hex of their bits, dates as
// the unsigned decimal of their 64-bit value, booleans as 0 or 1.
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.Globalization;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[Serializable]
class PlayerData {
  public int diamonds;
  public int coins;
  public float highScore;
  public bool firstRun;
  public int level;
  public int[] carSpeed = new int[8];
  public int[] carFuel = new int[8];
  public float[,] carProperties = new float[8, 2];
}

[Serializable]
class PlayerData2 {
  public bool[] isCarUnlocked = new bool[8];
  public int currentCar;
  public DateTime serverDate;
  public DateTime dailyRewardDate;
  public int continuousDays;
  public int sessionCount;
  public bool feedback;
  public bool swipeControl;
}

[Serializable]
class PlayerData3 {
  public int gameVersion;
}

static class Values {
  public static Dictionary<string, string[]> Read(string path) {
    var map = new Dictionary<string, string[]>();
    foreach (string line in File.ReadAllLines(path)) {
      string[] parts = line.Split(new[] { ' ' }, StringSplitOptions.RemoveEmptyEntries);
      if (parts.Length < 2) continue;
      var rest = new string[parts.Length - 1];
      Array.Copy(parts, 1, rest, 0, rest.Length);
      map[parts[0]] = rest;
    }
    return map;
  }

  public static int Int(string s) { return int.Parse(s, CultureInfo.InvariantCulture); }
  public static bool Bool(string s) { return s == "1"; }
  public static float Float(string s) {
    uint bits = uint.Parse(s, NumberStyles.HexNumber, CultureInfo.InvariantCulture);
    return BitConverter.ToSingle(BitConverter.GetBytes(bits), 0);
  }
  public static DateTime Date(string s) {
    ulong raw = ulong.Parse(s, CultureInfo.InvariantCulture);
    return new DateTime((long)(raw & 0x3FFFFFFFFFFFFFFFUL), (DateTimeKind)(raw >> 62));
  }

  public static string FloatText(float f) {
    return BitConverter.ToUInt32(BitConverter.GetBytes(f), 0).ToString("x8");
  }
  public static string DateText(DateTime d) {
    return ((ulong)d.Ticks | ((ulong)d.Kind << 62)).ToString(CultureInfo.InvariantCulture);
  }
}

static class Program {
  static readonly BinaryFormatter formatter = new BinaryFormatter();

  static void Store(string path, object record) {
    using (FileStream file = File.Create(path)) formatter.Serialize(file, record);
  }

  static T Load<T>(string path) {
    using (FileStream file = File.Open(path, FileMode.Open)) return (T)formatter.Deserialize(file);
  }

  static void Write(string dir, Dictionary<string, string[]> v) {
    var d = new PlayerData();
    d.diamonds = Values.Int(v["diamonds"][0]);
    d.coins = Values.Int(v["coins"][0]);
    d.highScore = Values.Float(v["highScore"][0]);
    d.firstRun = Values.Bool(v["firstRun"][0]);
    d.level = Values.Int(v["level"][0]);
    for (int i = 0; i < 8; ++i) {
      d.carSpeed[i] = Values.Int(v["carSpeed"][i]);
      d.carFuel[i] = Values.Int(v["carFuel"][i]);
      d.carProperties[i, 0] = Values.Float(v["carProperties"][2 * i]);
      d.carProperties[i, 1] = Values.Float(v["carProperties"][2 * i + 1]);
    }
    Store(dir + "/playerInfo.dat", d);

    var d2 = new PlayerData2();
    for (int i = 0; i < 8; ++i) d2.isCarUnlocked[i] = Values.Bool(v["isCarUnlocked"][i]);
    d2.currentCar = Values.Int(v["currentCar"][0]);
    d2.serverDate = Values.Date(v["serverDate"][0]);
    d2.dailyRewardDate = Values.Date(v["dailyRewardDate"][0]);
    d2.continuousDays = Values.Int(v["continuousDays"][0]);
    d2.sessionCount = Values.Int(v["sessionCount"][0]);
    d2.feedback = Values.Bool(v["feedback"][0]);
    d2.swipeControl = Values.Bool(v["swipeControl"][0]);
    Store(dir + "/playerInfo2.dat", d2);

    var d3 = new PlayerData3();
    d3.gameVersion = Values.Int(v["gameVersion"][0]);
    Store(dir + "/playerInfo3.dat", d3);
  }

  static void Dump(string dir) {
    var o = new StringBuilder();
    var d = Load<PlayerData>(dir + "/playerInfo.dat");
    o.Append("diamonds ").Append(d.diamonds).Append('\n');
    o.Append("coins ").Append(d.coins).Append('\n');
    o.Append("highScore ").Append(Values.FloatText(d.highScore)).Append('\n');
    o.Append("firstRun ").Append(d.firstRun ? 1 : 0).Append('\n');
    o.Append("level ").Append(d.level).Append('\n');
    o.Append("carSpeed");
    foreach (int x in d.carSpeed) o.Append(' ').Append(x);
    o.Append("\ncarFuel");
    foreach (int x in d.carFuel) o.Append(' ').Append(x);
    o.Append("\ncarProperties");
    for (int i = 0; i < 8; ++i)
      o.Append(' ').Append(Values.FloatText(d.carProperties[i, 0])).Append(' ').Append(Values.FloatText(d.carProperties[i, 1]));
    o.Append('\n');

    var d2 = Load<PlayerData2>(dir + "/playerInfo2.dat");
    o.Append("isCarUnlocked");
    foreach (bool x in d2.isCarUnlocked) o.Append(' ').Append(x ? 1 : 0);
    o.Append('\n');
    o.Append("currentCar ").Append(d2.currentCar).Append('\n');
    o.Append("serverDate ").Append(Values.DateText(d2.serverDate)).Append('\n');
    o.Append("dailyRewardDate ").Append(Values.DateText(d2.dailyRewardDate)).Append('\n');
    o.Append("continuousDays ").Append(d2.continuousDays).Append('\n');
    o.Append("sessionCount ").Append(d2.sessionCount).Append('\n');
    o.Append("feedback ").Append(d2.feedback ? 1 : 0).Append('\n');
    o.Append("swipeControl ").Append(d2.swipeControl ? 1 : 0).Append('\n');

    var d3 = Load<PlayerData3>(dir + "/playerInfo3.dat");
    o.Append("gameVersion ").Append(d3.gameVersion).Append('\n');
    Console.Out.Write(o.ToString());
  }

  static void Round(string dir, PlayerData d, PlayerData2 d2, PlayerData3 d3) {
    Store(dir + "/playerInfo.dat", d);
    Store(dir + "/playerInfo2.dat", d2);
    Store(dir + "/playerInfo3.dat", d3);
    Load<PlayerData>(dir + "/playerInfo.dat");
    Load<PlayerData2>(dir + "/playerInfo2.dat");
    Load<PlayerData3>(dir + "/playerInfo3.dat");
  }

  static void Bench(string dir, int rounds) {
    var d = new PlayerData();
    var d2 = new PlayerData2();
    var d3 = new PlayerData3();
    for (int i = 0; i < Math.Max(1, rounds / 10); ++i) Round(dir, d, d2, d3);
    var watch = Stopwatch.StartNew();
    for (int i = 0; i < rounds; ++i) Round(dir, d, d2, d3);
    watch.Stop();
    double ns = watch.Elapsed.TotalMilliseconds * 1e6 / rounds;
    Console.Out.WriteLine(ns.ToString("F0", CultureInfo.InvariantCulture));
  }

  // The codec alone: serialise the three records to memory and read them back.
  static void CodecRound(MemoryStream buffer, PlayerData d, PlayerData2 d2, PlayerData3 d3) {
    foreach (object record in new object[] { d, d2, d3 }) {
      buffer.SetLength(0);
      formatter.Serialize(buffer, record);
      buffer.Position = 0;
      formatter.Deserialize(buffer);
    }
  }

  static void BenchCodec(int rounds) {
    var d = new PlayerData();
    var d2 = new PlayerData2();
    var d3 = new PlayerData3();
    var buffer = new MemoryStream();
    for (int i = 0; i < Math.Max(1, rounds / 10); ++i) CodecRound(buffer, d, d2, d3);
    var watch = Stopwatch.StartNew();
    for (int i = 0; i < rounds; ++i) CodecRound(buffer, d, d2, d3);
    watch.Stop();
    double ns = watch.Elapsed.TotalMilliseconds * 1e6 / rounds;
    Console.Out.WriteLine(ns.ToString("F0", CultureInfo.InvariantCulture));
  }

  static int Main(string[] args) {
    try {
      if (args.Length == 3 && args[0] == "write") Write(args[1], Values.Read(args[2]));
      else if (args.Length == 2 && args[0] == "dump") Dump(args[1]);
      else if (args.Length == 3 && args[0] == "bench") Bench(args[1], int.Parse(args[2], CultureInfo.InvariantCulture));
      else if (args.Length == 2 && args[0] == "bench-codec") BenchCodec(int.Parse(args[1], CultureInfo.InvariantCulture));
      else {
        Console.Error.WriteLine("usage: Brontor.exe write DIR VALUES | dump DIR | bench DIR N | bench-codec N");
        return 2;
      }
      return 0;
    } catch (Exception e) {
      Console.Error.WriteLine(e.GetType().Name + ": " + e.Message);
      return 1;
    }
  }
}
