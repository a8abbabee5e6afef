#include "MainScreen.h"
#include "TiveloApp.h"

int main(int argc, char *argv[])
{
    TiveloApp app(argc, argv);
    const auto screen = app.build();
    screen->show();
    return app.exec();
}
