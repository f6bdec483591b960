// The least host: an application with a main window of its own, and one palette of Vantaframe beside it.
// With --check it only shows that the palette was built, and quits.
#include "Examples/Host/Host.h"
#include "Vantaframe/Public/IFrameworkObject.h"
#include "Vantaframe/Public/IItemFactory.h"
#include "Vantaframe/Public/IVantaframe.h"
#include "Vantakit/Public/VXStringUTF8.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

#include <cstdlib>
#include <iostream>
#include <memory>

using namespace Tavon::Ardenix;

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow mainWindow;
    mainWindow.setCentralWidget(new QLabel("The host's own window"));
    mainWindow.resize(480, 320);
    mainWindow.show();

    const auto userFolder = QDir::temp().filePath("vantaframe-minimal").toStdString();
    Example::Host host(MINIMAL_UI, userFolder);
    host.loadDefaults(MINIMAL_UI "/Defaults.xml");
    auto& snap = host.addSource("snap-to-grid", true);
    host.addCommand("reset-grid", [&] { snap = false; });

    auto* framework = CreateUserExperience(&host);
    // The palette has no parent, so it is ours, and goes before the framework does.
    std::unique_ptr<Framework::IFrameworkObject> palette(framework->ItemFactory()->load(MINIMAL_UI "/Grid.xml"));
    if (palette) {
        palette->flow();
        palette->show();
    }
    std::cout << (palette ? "Showing the palette \"grid\"\n" : "Cannot load Grid.xml\n");

    if (argc > 1 && std::string(argv[1]) == "--check")
        QTimer::singleShot(0, &application, &QCoreApplication::quit);
    const int result = palette ? QApplication::exec() : EXIT_FAILURE;
    palette.reset();
    EndUserExperience();
    return result;
}
