/*
 * Hands the command line to app::RunApplication, whose result becomes the exit code.
 */
#include "app/ui/Application.h"

int main(int argc, char** argv) {
    return app::RunApplication(argc, argv);
}
