// The profile record as the game's .NET build declares it: compiled into an assembly
// named "Velmora" so that BinaryFormatter resolves the library name our writer records.
using System;
using System.Collections.Generic;
using System.Reflection;

[assembly: AssemblyVersion("1.0.0.0")]

[Serializable]
public class UserData {
  public Dictionary<string, int> categoryPoints;
  public Dictionary<string, List<string>> categoryRewards;
  public List<string> categoriesUnlocked;
  public Dictionary<string, List<string>> categoryQuestionsAsked;
  public int? credits;
  public int? diamonds;
  public int? showRatePopupCounter;
  public bool? supported;
  public bool? firstOpen;
}
