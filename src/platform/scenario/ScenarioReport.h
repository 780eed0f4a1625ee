#pragma once

#include <ostream>
#include <string>

namespace furrow {

// What a run of scripts tells the user: one line per failed expectation and
// per line that could not be carried out, notes, and the closing count.
class ScenarioReport {
public:
    explicit ScenarioReport(std::ostream& out) : out_(out) {}

    void Passed() { ++passed_; }
    // FILE:LINE: expected EXPECTED, got GOT
    void Failed(const std::string& where, const std::string& expected, const std::string& got);
    // FILE:LINE: error: MESSAGE (counted as failed)
    void Error(const std::string& where, const std::string& message);
    // FILE:LINE: note: MESSAGE (not counted)
    void Note(const std::string& where, const std::string& message);
    // N passed, N failed
    void Close();

    int passed() const { return passed_; }
    int failed() const { return failed_; }
    bool allPassed() const { return failed_ == 0; }

private:
    std::ostream& out_;
    int passed_ = 0;
    int failed_ = 0;
};

}  // namespace furrow
