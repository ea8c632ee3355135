// When save files are written. A change of the player's state marks its file; inside a frame every marked
// file is written once, when the frame ends (after its deferred destroys), and at pause and quit, so a frame
// that saves many times writes each file once and a frame that has ended has nothing left unwritten.
// Outside a frame (start-up before the loop, tools, tests) a mark writes at once.
#pragma once

#include <functional>
#include <string>

namespace tarnix {

class SaveSchedule {
  public:
    // `write` writes the whole file from the current state; marking a file again in the same frame keeps
    // one write, the latest `write`. A write that fails inside a frame is logged and tried again at the next
    // frame's end.
    static void Mark(const std::string& file, std::function<void()> write);
    // Writes every marked file now.
    static void Flush();
    static bool IsMarked(const std::string& file);
    // True between the start and the end of a frame.
    static bool InFrame();
};

}  // namespace tarnix
