#!/usr/bin/env python3
"""The generated content schemas and the checker cannot drift apart.

1. The schemas and the editor mapping committed under content/ equal what
   `ravenmark-content schema` generates now.
2. Every shipped content file is matched by the mapping and valid against its
   schema (python3-jsonschema, draft 2020-12).
3. On a copy of the content with one fault of each kind planted in nested
   records, `ravenmark-content check` exits 1 naming each with its path into
   the file, and the schema rejects each faulty file too; a missing folder is
   "no such folder: DIR", exit 2.

usage: content_schemas.py RAVENMARK_CONTENT CONTENT_DIR
"""
import copy
import glob
import json
import os
import shutil
import subprocess
import sys
import tempfile

try:
    import jsonschema
except ImportError:
    sys.exit("python3-jsonschema is missing (scripts/setup-deps installs it)")

TOOL, CONTENT = sys.argv[1], os.path.abspath(sys.argv[2])
failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message)


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


def generated_files(root):
    files = {os.path.join(".vscode", "settings.json")}
    files |= {os.path.join("schemas", name) for name in os.listdir(os.path.join(root, "schemas"))}
    return files


# 1. The committed copy is the generator's output.
with tempfile.TemporaryDirectory() as fresh:
    subprocess.run([TOOL, "schema", fresh], check=True, stdout=subprocess.DEVNULL)
    wanted = generated_files(fresh)
    have = generated_files(CONTENT) if os.path.isdir(os.path.join(CONTENT, "schemas")) else set()
    for name in sorted(wanted - have):
        fail(f"content/{name} is missing; run `ravenmark-content schema` and commit the result")
    for name in sorted(have - wanted):
        fail(f"content/{name} is no schema the generator writes; remove it")
    for name in sorted(wanted & have):
        if read_bytes(os.path.join(fresh, name)) != read_bytes(os.path.join(CONTENT, name)):
            fail(f"content/{name} differs from the generated one; run `ravenmark-content schema`")


def schema_files(root):
    """Every (schema, files) pair of the editor mapping, files relative to root."""
    settings = load(os.path.join(root, ".vscode", "settings.json"))
    for mapping in settings["json.schemas"]:
        schema_path = os.path.normpath(os.path.join(root, mapping["url"]))
        files = set()
        for pattern in mapping["fileMatch"]:
            assert pattern.startswith("**/"), pattern
            files |= set(glob.glob(os.path.join(root, pattern[3:]), recursive=True))
        yield schema_path, sorted(files)


def errors_of(schema, instance):
    validator = jsonschema.Draft202012Validator(schema)
    return [
        "/".join(str(p) for p in error.absolute_path) + ": " + error.message
        for error in validator.iter_errors(instance)
    ]


# 2. Every shipped file is covered and valid.
covered = set()
schemas = {}
for schema_path, files in schema_files(CONTENT):
    schema = load(schema_path)
    jsonschema.Draft202012Validator.check_schema(schema)
    schemas[os.path.basename(schema_path)] = schema
    for file in files:
        covered.add(file)
        for error in errors_of(schema, load(file)):
            fail(f"{os.path.relpath(file, CONTENT)}: {error}")
for file in glob.glob(os.path.join(CONTENT, "**", "*.json"), recursive=True):
    relative = os.path.relpath(file, CONTENT)
    if relative.split(os.sep)[0] in ("schemas", ".vscode"):
        continue
    if file not in covered:
        fail(f"{relative}: no schema in content/.vscode/settings.json covers it")

# 3. One fault of each kind, nested: the checker names each with its path, the schema rejects it.
# The skill is planted whole, so the faults do not depend on what the content ships.
SKILL = os.path.join("Skills", "Fire_Burst.json")
PLANTED_SKILL = {"skillData": {"$type": "BaseSkill", "displayName": "화염 폭발", "targetingType": 1,
                               "behaviourSequenceDatas": [
                                   {"$type": "DisplayEffectBehaviourSequenceData", "effectObj": "Fx:Explosion:FIRE"},
                                   {"$type": "DamageBehaviourSequenceData", "delayTime": 0.3, "usePoint": 80},
                                   {"$type": "StatEffectBehaviourSequenceData", "delayTime": 0.35,
                                    "statEffectData": {"$type": "DamageBurnEffectData", "effectChance": 60}}]}}
STAGE = sorted(glob.glob(os.path.join(CONTENT, "GameData", "StageData", "0_Adventure", "*.json")))[0]
STAGE = os.path.relpath(STAGE, CONTENT)


def original(file):
    return copy.deepcopy(PLANTED_SKILL) if file == SKILL else load(os.path.join(CONTENT, file))


def plant(record, path, value):
    """Sets the value at the path (keys and list indices) inside the record."""
    for step in path[:-1]:
        record = record[step]
    record[path[-1]] = value


faults = [
    # (file, path into the record, value, schema, expected checker line)
    (SKILL, ["skillData", "behaviourSequenceDatas", 2, "statEffectData", "turnCount"], 2, "skill.schema.json",
     "Fire_Burst.json: skillData.behaviourSequenceDatas[2].statEffectData.turnCount: "
     "unknown field of DamageBurnEffectData"),
    (SKILL, ["skillData", "behaviourSequenceDatas", 2, "statEffectData", "maintainTurn"], "two",
     "skill.schema.json",
     "Fire_Burst.json: skillData.behaviourSequenceDatas[2].statEffectData.maintainTurn: "
     "expected an integer, found a text"),
    (STAGE, ["waveDatas", 0, "enemyCharacterDatas", 0, "level"], "high", "stage.schema.json",
     os.path.basename(STAGE) + ": waveDatas[0].enemyCharacterDatas[0].level: expected an integer, found a text"),
    (SKILL, ["skillData", "behaviourSequenceDatas", 0, "$type"], "ShakeScreenSequenceData", "skill.schema.json",
     "Fire_Burst.json: skillData.behaviourSequenceDatas[0].$type: unknown $type \"ShakeScreenSequenceData\""),
    (SKILL, ["skillData", "behaviourSequenceDatas", 2, "statEffectData", "effectType"], 5, "skill.schema.json",
     "Fire_Burst.json: skillData.behaviourSequenceDatas[2].statEffectData.effectType: "
     "value 5 is not an EffectType (0 to 1)"),
]

if errors_of(schemas["skill.schema.json"], PLANTED_SKILL):
    fail("the planted skill is not valid before its faults: " + "; ".join(errors_of(schemas["skill.schema.json"], PLANTED_SKILL)))

with tempfile.TemporaryDirectory() as scratch:
    broken = os.path.join(scratch, "content")
    shutil.copytree(CONTENT, broken)
    records = {}
    for file, path, value, schema_name, _ in faults:
        record = records.setdefault(file, original(file))
        plant(record, path, value)
        # Each fault alone is a schema error too.
        alone = original(file)
        plant(alone, path, value)
        if not errors_of(schemas[schema_name], alone):
            fail(f"the schema accepts {file} with {'.'.join(map(str, path))} = {value!r}")
    for file, record in records.items():
        with open(os.path.join(broken, file), "w", encoding="utf-8") as f:
            json.dump(record, f, ensure_ascii=False, indent=2)
    run = subprocess.run([TOOL, "check", broken], capture_output=True, text=True)
    if run.returncode != 1:
        fail(f"check on the broken copy exited {run.returncode}, not 1")
    for *_, line in faults:
        if not any(line in reported for reported in run.stdout.splitlines()):
            fail(f"check did not report: {line}\n{run.stdout}")
    clean = subprocess.run([TOOL, "check", CONTENT], capture_output=True, text=True)
    if clean.returncode != 0:
        fail(f"check on the shipped content exited {clean.returncode}:\n{clean.stdout}")
    missing = os.path.join(scratch, "nowhere")
    run = subprocess.run([TOOL, "check", missing], capture_output=True, text=True)
    if run.returncode != 2 or f"no such folder: {missing}" not in run.stderr:
        fail(f"check on a missing folder exited {run.returncode}: {run.stderr}")

print(f"{len(failures)} failure(s)" if failures else "schemas match the generator and every content file")
sys.exit(1 if failures else 0)
