#pragma once
// Small things both Windows entries of the wizard need: environment
// variables, the command line, text files, and the note left when the
// program stops on an error nobody caught.
#include <string>
#include <vector>

namespace wiz::programs {

// False when the variable is missing or empty.
bool EnvVar(const wchar_t* name, std::string* value);
// The command-line parameters after the program's name.
std::vector<std::string> CommandLineParameters();
// Throws std::runtime_error naming `what` when the file cannot be read.
std::string ReadTextFile(const std::string& path, const char* what);
// Writes "wizconnect-error.txt" in the temporary folder (secrets redacted).
void WriteErrorNote(const std::string& what);
// Runs the program; an error that escapes it leaves the note and gives 1.
int RunWithErrorNote(int (*run)());

}  // namespace wiz::programs
