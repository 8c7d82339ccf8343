// A library that loads but lacks the hook export.
extern "C" __declspec(dllexport) int NotTheHook() {
  return 0;
}
