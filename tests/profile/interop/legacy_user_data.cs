// Other versions of the profile record, in an assembly with another name: an early one
// without the later members and with plain (not nullable) numbers, and a later one with
// members this game does not know. Readers must bind members by name and ignore the rest.
using System;
using System.Collections.Generic;
using System.Reflection;

[assembly: AssemblyVersion("0.9.2.0")]

namespace Legacy.Early {
  [Serializable]
  public class UserData {
    public Dictionary<string, int> categoryPoints;
    public Dictionary<string, List<string>> categoryRewards;
    public List<string> categoriesUnlocked;
    public int credits;
    public int diamonds;
  }
}

namespace Legacy.Later {
  [Serializable]
  public class Badge {
    public string name;
    public long earnedAt;
  }

  [Serializable]
  public class UserData {
    public string playerName;
    public Dictionary<string, int> categoryPoints;
    public Dictionary<string, List<string>> categoryRewards;
    public List<string> categoriesUnlocked;
    public Dictionary<string, List<string>> categoryQuestionsAsked;
    public int? credits;
    public int? diamonds;
    public double volume;
    public int? showRatePopupCounter;
    public bool? supported;
    public bool? firstOpen;
    public List<Badge> badges;
    public DateTime lastPlayed;
    public int[] streaks;
  }
}
