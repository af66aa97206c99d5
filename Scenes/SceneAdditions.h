#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

#include "SceneFormat.h"

// A scene file's optional fields (docs/scenes.md): what the view shows over
// the picture (join_broken, overlays, palette, probe) and the task. Used by
// SceneFormat.cpp alone, which reads and writes the rest of the file.

// Whether the key is one of these fields.
bool IsSceneAdditionKey(std::string_view key);

// Reads the fields present into the scene, whose data is read already; on a
// fault, false and the field that is wrong ("task.checks[0].seam: ...").
bool ReadSceneAdditions(const nlohmann::json& root, const ProgramRecord& program, Scene& scene,
                        std::string* error);

// Appends the fields that differ from a plain scene's, each after ",\n" as
// the file's other keys are: a scene with none gains nothing.
void AppendSceneAdditions(const Scene& scene, std::string& json);
