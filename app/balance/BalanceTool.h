#pragma once
// roadlet-balance: the designers' view of the garage economy. It reads the game's own design tables
// and runs the game's own formulas, printing CSV (with a header row) for a spreadsheet.

#include <iosfwd>
#include <string>
#include <vector>

namespace roadlet::balance {

// Runs one command line (without the program name). Returns the exit status: 0 done, 1 the design
// tables could not be read, 2 bad arguments (a message and the usage go to `err`).
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace roadlet::balance
