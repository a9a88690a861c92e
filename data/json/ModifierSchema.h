#pragma once
// Stat modifiers in content: {"statModifyType": 0, "statType": 8, "amount": 12}.
// A list of them holds shared modifiers, read as plain records (no "$type").
#include "data/json/Schema.h"
#include "foundation/BaseStatModifyer.h"

namespace ravenmark {

template <>
const Schema<BaseStatModifyer>& SchemaOf<BaseStatModifyer>();

template <>
struct KindReader<BaseStatModifyer> {
    static void Read(const Json& value, ModifierRef& out, const ReadContext& context) {
        auto modifier = std::make_shared<BaseStatModifyer>();
        SchemaOf<BaseStatModifyer>().Read(value, *modifier, context);
        out = std::move(modifier);
    }
};

// True for a stored stat type value (0 … 21, 100 … 105).
bool IsStatType(int32_t value);

}  // namespace ravenmark
