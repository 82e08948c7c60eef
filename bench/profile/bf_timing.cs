// BinaryFormatter's side of the profile benchmark: the same two profiles as
// profile_bench.cpp (built by the interop program's shapes), each written to memory and
// read back in a loop (the median of five half-second rounds). One line per profile:
//   <shape> <file bytes> <serialize ns/op> <deserialize ns/op>
using System;
using System.Diagnostics;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

static class BfTiming {
  // Nanoseconds per call of `op` after a warm-up: the median of `rounds` rounds of
  // `seconds` each, so that a busy machine skews the figure less.
  static double Time(Action op, double seconds, int rounds) {
    for (int i = 0; i < 3; ++i) op();
    var perCall = new double[rounds];
    for (int r = 0; r < rounds; ++r) {
      long calls = 0;
      var watch = Stopwatch.StartNew();
      while (watch.Elapsed.TotalSeconds < seconds) {
        op();
        ++calls;
      }
      perCall[r] = watch.Elapsed.TotalMilliseconds * 1e6 / calls;
    }
    Array.Sort(perCall);
    return perCall[rounds / 2];
  }

  static int Main(string[] args) {
    var invariant = System.Globalization.CultureInfo.InvariantCulture;
    double seconds = args.Length > 0 ? double.Parse(args[0], invariant) : 0.5;
    int rounds = args.Length > 1 ? int.Parse(args[1], invariant) : 5;
    var shapes = new[] {new {name = "large", data = ProfileInterop.Large()},
                        new {name = "dozen", data = ProfileInterop.DozenForBench()}};
    foreach (var shape in shapes) {
      var formatter = new BinaryFormatter();
      byte[] bytes;
      using (var m = new MemoryStream()) {
        formatter.Serialize(m, shape.data);
        bytes = m.ToArray();
      }
      double write = Time(() => {
        using (var m = new MemoryStream(bytes.Length)) formatter.Serialize(m, shape.data);
      }, seconds, rounds);
      double read = Time(() => {
        using (var m = new MemoryStream(bytes, false)) formatter.Deserialize(m);
      }, seconds, rounds);
      Console.WriteLine("{0} {1} {2:F0} {3:F0}", shape.name, bytes.Length, write, read);
    }
    return 0;
  }
}
