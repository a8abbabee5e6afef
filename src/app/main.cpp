#include "MainScreen.h"
#include "TiveloApp.h"
#include "displaycheck.h"

#include <iostream>

int main(int argc, char *argv[])
{
    if (const auto problem = tivelo::displayProblem(argc, argv)) {
        std::cerr << "tivelo: " << *problem << std::endl;
        return 2;
    }

    TiveloApp app(argc, argv);
    const auto screen = app.build();
    screen->show();
    return app.exec();
}
