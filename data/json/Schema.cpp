/*
 * Keeps a registry of content file kinds and generates JSON Schema documents and editor settings
 * from it. Registration fills the list; writing takes a sorted copy, builds one schema per kind,
 * then writes the settings that tie each kind's globs to its schema file. Kinds must therefore be
 * registered before anything is written.
 */
#include "data/json/Schema.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace ravenmark {

namespace {

std::vector<ContentFileKind>& Registered() {
    // Being local to the function, the list exists by the first registration, even one made during
    // static initialisation.
    static std::vector<ContentFileKind> kinds;
    return kinds;
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
    // A failed open is caught here too, since the stream stays in its failed state through the
    // write.
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

bool ContentSchemas::Register(ContentFileKind kind) {
    Registered().push_back(std::move(kind));
    return true;
}

std::vector<ContentFileKind> ContentSchemas::Kinds() {
    std::vector<ContentFileKind> kinds = Registered();
    // Sorting by name makes the output independent of the order in which kinds were registered.
    std::sort(kinds.begin(), kinds.end(),
              [](const ContentFileKind& a, const ContentFileKind& b) { return a.name < b.name; });
    return kinds;
}

SchemaJson ContentSchemas::Generate(const ContentFileKind& kind) {
    SchemaDefs defs;
    // This call also fills defs, so it has to come before defs is looked at below.
    SchemaJson root = kind.describe(defs);
    std::string files;
    for (const std::string& glob : kind.globs)
        files += (files.empty() ? "" : ", ") + glob;
    SchemaJson document = {
        {"$schema", "https://json-schema.org/draft/2020-12/schema"},
        {"title", kind.title},
        {"description", "The content files " + files +
                            ". Generated from the game's record reader by `ravenmark-content schema`; do "
                            "not edit."},
    };
    // The kind's own title wins over the root's; any other root key is copied and would replace
    // one set above.
    for (auto& [key, value] : root.items())
        if (key != "title") document[key] = value;
    if (!defs.defs.empty()) {
        SchemaJson all = SchemaJson::object();
        for (auto& [key, def] : defs.defs)
            all[key] = def;
        document["$defs"] = std::move(all);
    }
    return document;
}

SchemaJson ContentSchemas::EditorSettings(const std::string& schemaFolder) {
    SchemaJson mappings = SchemaJson::array();
    for (const ContentFileKind& kind : Kinds()) {
        SchemaJson matches = SchemaJson::array();
        for (const std::string& glob : kind.globs)
            matches.push_back("**/" + glob);
        mappings.push_back(
            {{"fileMatch", matches}, {"url", "./" + schemaFolder + "/" + kind.name + ".schema.json"}});
    }
    return {{"json.schemas", mappings}};
}

std::vector<std::string> ContentSchemas::WriteAll(const std::string& root) {
    namespace fs = std::filesystem;
    const fs::path schemas = fs::path(root) / "schemas";
    const fs::path editor = fs::path(root) / ".vscode";
    fs::create_directories(schemas);
    fs::create_directories(editor);
    std::vector<std::string> written;
    for (const ContentFileKind& kind : Kinds()) {
        const fs::path file = schemas / (kind.name + ".schema.json");
        WriteText(file, Generate(kind).dump(2) + "\n");
        written.push_back(file.string());
    }
    const fs::path settings = editor / "settings.json";
    // The argument must name the folder created above, because the mapping urls are built from it,
    // as in "./schemas/NAME.schema.json".
    WriteText(settings, EditorSettings("schemas").dump(2) + "\n");
    written.push_back(settings.string());
    return written;
}

}  // namespace ravenmark
