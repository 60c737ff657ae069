// Linked into every program of the sanitizer build, where it stands before the system's dlclose:
// no library is unloaded. See Mirelta.cmake.
extern "C" int dlclose(void* /*library*/)
{
    return 0;
}
