// The program's entry: the run itself is app::programMain; here it is given
// the screens that exist.
#include "app/program.h"
#include "shared/screens.h"
#include "menus/main_menu.h"

int main(int argc, char** argv) {
    app::ProgramParts parts;
    parts.createMainMenu = [] { return shared::createScreen<menus::TForm1>(); };
    return app::programMain(argc, argv, parts);
}
