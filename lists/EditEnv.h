#pragma once
// What the list actions need of the program around them: the program mode, the message boxes, the
// clipboard and the rich-text key flag. The caller makes one from its own state for each action.

namespace platform {
class Clipboard;
class Messages;
} // namespace platform

namespace lists {

// The program mode: the role the user works in.
enum ProgramModeValue : int { Designer = 1, Contractor = 2, Client = 3 };

struct EditEnv {
    int programMode = Client;
    platform::Messages& messages;
    platform::Clipboard* clipboard = nullptr;
    // Set when a rich-text box handled Ctrl+C, Ctrl+V or Ctrl+X itself; the next text action clears it.
    bool* richTextKeyHandled = nullptr;
};

} // namespace lists
