/*
 * Drives the editor as a user would, by keys, taps, drags and the wheel, so that tests can build
 * and change a level in a few calls. The constructor returns only once the editor is open. Placed
 * bodies are read back from the level model, and saved levels from the stored file.
 */
#include "harness/EditedGame.h"

#include "game/model/LevelModel.h"
#include "platform/core/Json.h"
#include "platform/storage/Files.h"

namespace voidhop {

EditedGame::EditedGame(int levelId, bool window)
    : Game({.variant = {"desktop", true, editorScreens(levelId)}, .window = window}) {
    if (!stepUntil([this] { return !editor_.timeRunning(); }, 1)) {
        // A constructor cannot use the test framework's fatal assertions, so failure is reported
        // by throwing.
        throw std::runtime_error("the editor does not open");
    }
}

const Bodies& EditedGame::bodies() {
    return get<LevelModel>().bodies();
}

Point EditedGame::onScreen(const std::shared_ptr<Body>& body) {
    return scene().getBodySprite(body)->localToGlobal({});
}

void EditedGame::shiftSelect(std::string_view objectId) {
    input().keyDown(key::SHIFT);
    select(objectId);
    input().keyUp(key::SHIFT);
}

std::shared_ptr<Body> EditedGame::place(const std::string& templateName, Point at) {
    const BodySprite& thumbnail = find<BodySprite>(templateName);
    pressKey('B');
    pressKey('V');
    if (!isShown(thumbnail)) pressKey('J');
    // The list is wheeled back to its start and then onwards in small steps until the thumbnail is
    // on the stage and can be tapped. The new body is taken to be the last in the model.
    const Point onList{stage().stageWidth() / 2, centerOf(thumbnail).y};
    input().wheel(onList, 1000);
    while (centerOf(thumbnail).x >= stage().stageWidth()) input().wheel(onList, -3);
    tap(thumbnail);
    tap(at);
    pressKey('B');
    return bodies().back();
}

void EditedGame::addWaypoint(Point at) {
    push("Add waypoint");
    const BodySprite& selected = *editor_.selection.currentEditSprite();
    // The new waypoint is gripped 15 right of and 15 below the selected body, so something has to
    // be selected.
    drag(selected.parent()->localToGlobal(selected.position() + Point{15, 15}), at, 2);
}

void EditedGame::type(std::string_view text) {
    for (const char character : text) {
        const bool hasKey = std::isalnum(character) || character == ' ';
        // Letters use the code of their capital, so 'a' sends key 65 with the text "a"; a
        // character such as '.' sends code 0 and only its text counts.
        const int code = character == '`' ? key::BACKQUOTE : hasKey ? std::toupper(character) : 0;
        input().keyDown(code);
        input().type({&character, 1});
        input().keyUp(code);
    }
    step();
}

void EditedGame::fillIn(std::string_view key, std::string_view text) {
    // One Backspace has to clear the old text, so a row that already has the focus is left first
    // and entered anew.
    if (row(key).hasFocus()) pressKey(key::BACK);
    tap(row(key));
    pressKey(key::BACKSPACE);
    type(text);
}

void EditedGame::apply(std::string_view key, std::string_view text) {
    fillIn(key, text);
    tap((editor_.levelBar->contains(row(key)) ? editor_.levelBar : editor_.propertyBar)
            ->applyButton());
}

Json EditedGame::save() {
    push("Save");
    // Read from the file, so the result shows what was really stored.
    return parseJson(readFile(levelFile(editor_.levelId)))["data"]["map_config"];
}

}  // namespace voidhop
