// Leak checking ignores the font library's process-wide caches, which it keeps until exit by design.
// Linked only into test and tool programs, never into the plug-in.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
