// A library that a test loads at run time. What it keeps for a thread is made for that thread on the heap, the first
// time the thread asks for it.
thread_local void* tKept = nullptr;

extern "C" __attribute__((visibility("default"))) void** keptForThisThread()
{
    return &tKept;
}
