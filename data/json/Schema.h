#pragma once
// The JSON Schemas (draft 2020-12) of the content files, generated from the
// records' field lists (ReadFields, data/json/FieldReader.h): what the
// record reader accepts is what the schema allows, so an editor's completion
// and inline errors say what `ravenmark-content check` says.
//
// Each kind of content file registers itself, in the layer that owns its
// records, with a static
//     const bool registered = ContentSchemas::Register({"skill", "A skill asset", {"Skills/*.json"},
//                                                       ContentSchemas::Record<SkillData>});
// `ravenmark-content schema DIR` writes DIR/schemas/<name>.schema.json for
// each, and DIR/.vscode/settings.json mapping the globs to them.
#include <functional>
#include <string>
#include <vector>

#include "data/json/FieldReader.h"

namespace ravenmark {

struct ContentFileKind {
    std::string name;                // the schema's file name without ".schema.json"
    std::string title;               // what the files hold
    std::vector<std::string> globs;  // the files, relative to the content folder
    // The schema of a whole file; shared definitions go to the defs.
    std::function<SchemaJson(SchemaDefs&)> describe;
};

class ContentSchemas {
  public:
    static bool Register(ContentFileKind kind);
    // Every registered kind, by name.
    static std::vector<ContentFileKind> Kinds();

    // The whole schema document of one kind of file.
    static SchemaJson Generate(const ContentFileKind& kind);
    // The editor's mapping from file globs to schemas ("json.schemas" of a
    // VS Code settings file); `schemaFolder` is relative to the content folder.
    static SchemaJson EditorSettings(const std::string& schemaFolder);
    // Writes every schema to `root`/schemas and the mapping to
    // `root`/.vscode/settings.json; returns the files written.
    static std::vector<std::string> WriteAll(const std::string& root);

    // A file holding one record of type T.
    template <typename T>
    static SchemaJson Record(SchemaDefs& defs) {
        return DescribeValue(T{}, {}, defs);
    }
    // A file holding a bare list of records of type T (the static tables).
    template <typename T>
    static SchemaJson Table(SchemaDefs& defs) {
        return DescribeValue(std::vector<T>{}, {}, defs);
    }
};

}  // namespace ravenmark
