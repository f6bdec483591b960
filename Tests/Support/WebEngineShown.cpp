/// Linked only into the test programs that start the web engine: it relaxes the sanitizers there (see Main.cpp).
extern "C" const bool vantaframeTestsShowWebPages = true;
