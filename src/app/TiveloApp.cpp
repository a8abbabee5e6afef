#include "TiveloApp.h"

#include "MainScreen.h"
#include "window.h"



TiveloApp::TiveloApp(int &argc, char **argv)
    : QApplication(argc, argv)
{
    // The same look on every desktop: the screen is drawn for Fusion's button faces.
    setStyle(QStringLiteral("Fusion"));
}

std::unique_ptr<MainScreen> TiveloApp::build() const
{
    auto screen = std::make_unique<MainScreen>();
    screen->setWindowTitle(QStringLiteral("Tivelo"));
    screen->setFixedSize(tivelo::WINDOW_SIZE);
    return screen;
}
