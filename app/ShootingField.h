// A developer run of the shooting engine: loads a test field from its files and fires one shot of each
// weapon kind, printing where each went.
#pragma once

#include <string>

namespace host {

class Transcript;

// Fires the shots on the field "Blueprints/Field/<name>Field" with the targets of
// "Blueprints/Field/<name>Targets"; the blueprint files must be registered. Returns the shots fired, or -1
// (with a transcript line) when the name or the field is not there.
int RunShootingField(const std::string& name, Transcript& transcript);

}  // namespace host
