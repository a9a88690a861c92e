#!/bin/sh
# Compiles the reference serializer tool: build.sh OUTDIR (writes OUTDIR/Ravenmark.exe).
set -eu
here="$(cd "$(dirname "$0")" && pwd)"
out="${1:-$here}"
mkdir -p "$out"
mcs -nologo -warn:0 -out:"$out/Ravenmark.exe" "$here/Databases.cs" "$here/Program.cs"
