// A program under measurement and the settings every run shares.
#pragma once

#include <string>
#include <vector>

#include "bench/terminal/frame_reader.h"
#include "bench/terminal/key_script.h"
#include "bench/terminal/pty_session.h"

namespace tallywick::bench {

struct Subject {
  std::string name;
  std::vector<std::string> argv;
  // Text whose arrival (followed by the end of the frame) marks the first
  // full frame; empty: the first time the program waits for input.
  std::string ready_text;
  std::vector<KeyStep> keys;  // typed one at a time, each frame read in full
  KeyStep exit_key;           // ends the program after the measurements
  // Each run gets a new HOME folder (a copy of `home_model` when that is not
  // empty), removed after the run: for programs that save state there.
  bool fresh_home = false;
  std::string home_model;
};

struct BenchSettings {
  TerminalSetting terminal;
  FrameEndRule frame_end;
  int runs = 20;        // measured runs per program, each a fresh process
  int warmup_runs = 1;  // runs before them whose figures are dropped
  int idle_runs = 3;    // of the measured runs, how many also sit idle
  double idle_seconds = 5.0;
};

}  // namespace tallywick::bench
