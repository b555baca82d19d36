// The save record as a .NET game would declare it, read and written with .NET's own
// BinaryFormatter, and printed as the same JSON as `sawdust-save dump`.
//
//   mono save_interop.exe dump SAVE OUT.json   - print a save file as JSON
//   mono save_interop.exe write IN.json SAVE   - build a save file from JSON
//   mono save_interop.exe copy IN OUT          - read a save file and write it again
//   mono save_interop.exe time SAVE ROUNDS     - median microseconds of one Deserialize and one
//                                                Serialize of the file, in memory
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[Serializable]
public class SaveState {
    public DateTime lastSaveTime;
    public int saveCount;
    public float exp;
    public float maxExp;
    public float expMultiplier;
    public int level;
    public int maxLevel;
    public bool[] objectIsActive;
    public float[] objectTimers;
    public int[] craftedObjects;
    public float[] totalExp;
    public float[] totalCrafted;
    public float[] totalCraftCycles;
    public int[] totalTaps;
    public float[] totalTimeSkipped;
    public int[] totalLucky;
    public float[] totalLuckyCrafts;
    public float[] totalConsumed;
    public float[] totalContributions;
    public float[] goalProgress;
    public int[] goalRanks;
    public float[] diamondGoalProgress;
    public int[] diamondGoalRanks;
    public int[] workerUpgrades;
    public int[] trainingUpgrades;
    public int[] toolUpgrades;
    public int[] researchUpgrades;
    public int[] discoveryUpgrades;
    public int[] coinStashUpgrades;
    public int[] coinTrinketUpgrades;
    public int[] coinCharmUpgrades;
    public int[] coinEquipmentUpgrades;
    public int stashUpgrades;
    public int trinketUpgrades;
    public int charmUpgrades;
    public bool[] shopUpgradeUnlocked;
    public float questCompleterTimer;
    public float diamondMineTimer;
    public float boostTimer;
    public int boostAmount;
    public float researchTimer;
    public float discoveryTimer;
    public int researchObject;
    public int[] enhancementRank;
    public int[] enhancementLoadout;
    public int[] enhancementTaps;
    public int[] enhancementPoints;
    public int[] maxEnhancementPoints;
    public float storehouseExp;
    public float storehouseMaxExp;
    public int storehouseRank;
    public int storehouseLevel;
    public int maxStash;
    public long scrap;
    public int[] scrapyardRanks;
    public int[] talents;
    public int[] diamondTalents;
    public int totalTalents;
    public int resetAmount;
    public int conversionCost;
    public int unusedTalents;
    public int unclaimedTalents;
    public int unclaimedDiamonds;
    public int coins;
    public int diamonds;
    public int completedQuests;
    public bool[] questIsActive;
    public string[] questType;
    public string[] questRarity;
    public float[] questProgress;
    public double[] questObjective;
    public float updateTimer;
    public float upgradedAdTimer;
    public int adExpMultiplierCounter;
    public int offlineExpMultiplierCounter;
    public int researchSkipCounter;
    public int researchTimerCooldownCounter;
    public float researchTimerCooldown;
    public int gender;
    public int tutorialProgress;
    public bool hasOpenedShop;
    public bool hasOpenedScrapyard;
    public bool hasOpenedEnhancements;
    public bool hasOpenedDiscovery;
    public int woodworkingAchievement;
}

// Whatever library a stream names, its SaveState is ours.
sealed class AnyLibraryBinder : SerializationBinder {
    public override Type BindToType(string assemblyName, string typeName) {
        if (typeName == "SaveState") return typeof(SaveState);
        return Type.GetType(typeName + ", " + assemblyName);
    }
}

static class Program {
    static int Main(string[] args) {
        try {
            if (args.Length == 3 && args[0] == "dump") {
                File.WriteAllText(args[2], Json.Dump(Read(args[1])), new UTF8Encoding(false));
            } else if (args.Length == 3 && args[0] == "write") {
                Write(Json.Load(File.ReadAllText(args[1], Encoding.UTF8)), args[2]);
            } else if (args.Length == 3 && args[0] == "copy") {
                Write(Read(args[1]), args[2]);
            } else if (args.Length == 3 && args[0] == "time") {
                Time(File.ReadAllBytes(args[1]), int.Parse(args[2], CultureInfo.InvariantCulture));
            } else {
                Console.Error.WriteLine("usage: save_interop dump|write|copy IN OUT");
                return 2;
            }
            return 0;
        } catch (Exception e) {
            Console.Error.WriteLine(e.GetType().Name + ": " + e.Message);
            return 1;
        }
    }

    static SaveState Read(string path) {
        var formatter = new BinaryFormatter { Binder = new AnyLibraryBinder() };
        using (var stream = File.OpenRead(path)) {
            object root = formatter.Deserialize(stream);
            var state = root as SaveState;
            if (state == null) throw new InvalidDataException("root is " + root.GetType());
            return state;
        }
    }

    // What a game does with a save in memory: one plain Deserialize with the binder, one
    // Serialize. Rounds after a warm-up, so the JIT is not timed.
    static void Time(byte[] bytes, int rounds) {
        var formatter = new BinaryFormatter { Binder = new AnyLibraryBinder() };
        var reads = new double[rounds];
        var writes = new double[rounds];
        double tick = 1e6 / Stopwatch.Frequency;
        for (int i = -Math.Min(rounds, 200); i < rounds; ++i) {
            long start = Stopwatch.GetTimestamp();
            var state = (SaveState)formatter.Deserialize(new MemoryStream(bytes, false));
            long read = Stopwatch.GetTimestamp();
            var output = new MemoryStream();
            new BinaryFormatter().Serialize(output, state);
            long written = Stopwatch.GetTimestamp();
            if (i < 0) continue;
            reads[i] = (read - start) * tick;
            writes[i] = (written - read) * tick;
        }
        Array.Sort(reads);
        Array.Sort(writes);
        Console.WriteLine(string.Format(CultureInfo.InvariantCulture,
            "deserialize_us {0:F2} serialize_us {1:F2}", reads[rounds / 2], writes[rounds / 2]));
    }

    static void Write(SaveState state, string path) {
        using (var stream = File.Create(path)) new BinaryFormatter().Serialize(stream, state);
    }
}

// The JSON of `sawdust-save dump`: one key per member, two-space indent, floats in their
// shortest round-trip form, non-finite floats as strings, the date-time as its raw 64 bits.
static class Json {
    static readonly CultureInfo Inv = CultureInfo.InvariantCulture;
    const ulong TicksMask = 0x3FFFFFFFFFFFFFFFUL;

    static FieldInfo[] Fields() {
        return typeof(SaveState).GetFields(BindingFlags.Public | BindingFlags.Instance);
    }

    public static string Dump(SaveState state) {
        var lines = new List<string>();
        foreach (FieldInfo field in Fields()) {
            lines.Add("  \"" + field.Name + "\": " + Value(field.GetValue(state)));
        }
        return "{\n" + string.Join(",\n", lines) + "\n}\n";
    }

    static string Value(object value) {
        if (value == null) return "null";
        if (value is DateTime) {
            var time = (DateTime)value;
            return ((ulong)time.Ticks | ((ulong)time.Kind << 62)).ToString(Inv);
        }
        if (value is bool) return (bool)value ? "true" : "false";
        if (value is int) return ((int)value).ToString(Inv);
        if (value is long) return ((long)value).ToString(Inv);
        if (value is float) return Number((float)value, true);
        if (value is double) return Number((double)value, false);
        if (value is string) return Quote((string)value);
        var parts = new List<string>();
        foreach (object element in (Array)value) parts.Add(Value(element));
        return "[" + string.Join(", ", parts) + "]";
    }

    // As C++'s shortest std::to_chars: the fewest digits that read back to the same value, in
    // fixed or scientific form, whichever is shorter (fixed on a tie); ".0" marks integral values.
    static string Number(double value, bool single) {
        if (double.IsNaN(value)) return "\"NaN\"";
        if (double.IsInfinity(value)) return value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
        bool negative = value < 0 || (value == 0 && 1 / value < 0);
        string digits = "0";
        int exponent = 0;
        if (value != 0) {
            for (int precision = 1; precision <= 17; ++precision) {
                string text = Math.Abs(value).ToString("E" + (precision - 1), Inv);
                if (!RoundTrips(text, value, single)) continue;
                int e = text.IndexOf('E');
                digits = text.Substring(0, e).Replace(".", "");
                exponent = int.Parse(text.Substring(e + 1), Inv);
                break;
            }
        }
        int count = digits.Length;
        string scientific = digits.Substring(0, 1) + (count > 1 ? "." + digits.Substring(1) : "") +
                            "e" + (exponent < 0 ? "-" : "+") + Math.Abs(exponent).ToString("00", Inv);
        string fixedForm;
        if (exponent >= count - 1) {
            fixedForm = digits + new string('0', exponent - (count - 1));
        } else if (exponent >= 0) {
            fixedForm = digits.Substring(0, exponent + 1) + "." + digits.Substring(exponent + 1);
        } else {
            fixedForm = "0." + new string('0', -exponent - 1) + digits;
        }
        string result = fixedForm.Length <= scientific.Length ? fixedForm : scientific;
        if (result.IndexOf('.') < 0 && result.IndexOf('e') < 0) result += ".0";
        return (negative ? "-" : "") + result;
    }

    static bool RoundTrips(string text, double value, bool single) {
        if (single) {
            // float.Parse of older .NET rejects the largest floats' shortest forms.
            return BitConverter.ToInt32(BitConverter.GetBytes((float)double.Parse(text, Inv)), 0) ==
                   BitConverter.ToInt32(BitConverter.GetBytes((float)Math.Abs(value)), 0);
        }
        double parsed;
        try {
            parsed = double.Parse(text, Inv);
        } catch (OverflowException) {
            // Older .NET rejects the largest double's shortest form, and rightly a rounded-up one.
            return Math.Abs(value) == double.MaxValue && text.StartsWith("1.7976931348623157E");
        }
        return BitConverter.DoubleToInt64Bits(parsed) == BitConverter.DoubleToInt64Bits(Math.Abs(value));
    }

    static string Quote(string text) {
        var sb = new StringBuilder("\"");
        foreach (char c in text) {
            switch (c) {
                case '"': sb.Append("\\\""); break;
                case '\\': sb.Append("\\\\"); break;
                case '\b': sb.Append("\\b"); break;
                case '\f': sb.Append("\\f"); break;
                case '\n': sb.Append("\\n"); break;
                case '\r': sb.Append("\\r"); break;
                case '\t': sb.Append("\\t"); break;
                default:
                    if (c < 0x20) sb.Append("\\u").Append(((int)c).ToString("x4", Inv));
                    else sb.Append(c);
                    break;
            }
        }
        return sb.Append('"').ToString();
    }

    public static SaveState Load(string text) {
        var parser = new Parser(text);
        var members = (Dictionary<string, object>)parser.Parse();
        var state = new SaveState();
        foreach (FieldInfo field in Fields()) {
            object value;
            if (members.TryGetValue(field.Name, out value)) field.SetValue(state, Convert(value, field.FieldType));
        }
        return state;
    }

    static object Convert(object value, Type type) {
        if (value == null) return null;
        if (type == typeof(DateTime)) {
            ulong raw = ulong.Parse((string)value, Inv);
            return new DateTime((long)(raw & TicksMask), (DateTimeKind)(raw >> 62));
        }
        if (type == typeof(bool) || type == typeof(string)) return value;
        if (type == typeof(int)) return int.Parse((string)value, Inv);
        if (type == typeof(long)) return long.Parse((string)value, Inv);
        if (type == typeof(float)) return (float)ParseFloat((string)value);
        if (type == typeof(double)) return ParseFloat((string)value);
        var list = (List<object>)value;
        Array array = Array.CreateInstance(type.GetElementType(), list.Count);
        for (int i = 0; i < list.Count; ++i) array.SetValue(Convert(list[i], type.GetElementType()), i);
        return array;
    }

    static double ParseFloat(string text) {
        if (text == "NaN") return double.NaN;
        if (text == "Infinity") return double.PositiveInfinity;
        if (text == "-Infinity") return double.NegativeInfinity;
        double value;
        try {
            value = double.Parse(text, NumberStyles.Float, Inv);
        } catch (OverflowException) {
            value = text.StartsWith("-") ? double.MinValue : double.MaxValue;
        }
        // Older .NET parsers drop the sign of a negative zero.
        return value == 0 && text.StartsWith("-") ? -0.0 : value;
    }

    // Just enough JSON for the dump format; numbers are kept as their text.
    sealed class Parser {
        readonly string text;
        int pos;
        public Parser(string source) { text = source; }

        public object Parse() {
            Space();
            char c = text[pos];
            if (c == '{') {
                var members = new Dictionary<string, object>();
                ++pos;
                for (Space(); text[pos] != '}'; Space()) {
                    string key = (string)Parse();
                    Space(); Expect(':');
                    members[key] = Parse();
                    Space();
                    if (text[pos] == ',') ++pos;
                }
                ++pos;
                return members;
            }
            if (c == '[') {
                var list = new List<object>();
                ++pos;
                for (Space(); text[pos] != ']'; Space()) {
                    list.Add(Parse());
                    Space();
                    if (text[pos] == ',') ++pos;
                }
                ++pos;
                return list;
            }
            if (c == '"') return ParseString();
            int start = pos;
            while (pos < text.Length && ",]} \n\r\t".IndexOf(text[pos]) < 0) ++pos;
            string word = text.Substring(start, pos - start);
            if (word == "null") return null;
            if (word == "true") return true;
            if (word == "false") return false;
            return word;
        }

        string ParseString() {
            var sb = new StringBuilder();
            ++pos;
            while (text[pos] != '"') {
                char c = text[pos++];
                if (c != '\\') { sb.Append(c); continue; }
                char e = text[pos++];
                switch (e) {
                    case 'b': sb.Append('\b'); break;
                    case 'f': sb.Append('\f'); break;
                    case 'n': sb.Append('\n'); break;
                    case 'r': sb.Append('\r'); break;
                    case 't': sb.Append('\t'); break;
                    case 'u': sb.Append((char)int.Parse(text.Substring(pos, 4), NumberStyles.HexNumber)); pos += 4; break;
                    default: sb.Append(e); break;
                }
            }
            ++pos;
            return sb.ToString();
        }

        void Space() { while (pos < text.Length && char.IsWhiteSpace(text[pos])) ++pos; }
        void Expect(char c) {
            if (text[pos] != c) throw new FormatException("expected '" + c + "' at " + pos);
            ++pos;
        }
    }
}
