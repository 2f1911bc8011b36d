// Leak checking ignores the font libraries' process-wide caches, which they keep until exit by design.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libfreetype.so\n";
}
