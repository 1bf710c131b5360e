#include "tests/calculator/calculator_test_support.h"

namespace tallywick::test {

std::string GoldenPath(std::string_view name) {
  return std::string(TALLYWICK_CALCULATOR_GOLDEN_DIR) + "/" + std::string(name);
}

ProgramRun::ProgramRun(std::uint8_t equipment_byte) : equipment_byte_(equipment_byte) {
  backend_.Attach(&console_);
}

int ProgramRun::Run(std::string_view script) { return RunChunks({std::string(script)}); }

int ProgramRun::RunChunks(const std::vector<std::string>& chunks) {
  backend_.TypeText("x");  // dismisses the title
  for (const std::string& chunk : chunks) {
    const std::vector<KeyCode> keys = testing::ParseKeyScript(chunk);
    if (!keys.empty()) backend_.Type(keys);
  }
  program_ = std::make_unique<Program>(console_, ProgramOptions{equipment_byte_});
  return program_->Run();
}

const Page& ProgramRun::CalculatorPage() const {
  return console_.PageCells(program_->SinglePageMode() ? TitlePage : tallywick::CalculatorPage);
}

std::string ProgramRun::XField() const { return CellText(CalculatorPage(), 21, 52, 24); }

}  // namespace tallywick::test
