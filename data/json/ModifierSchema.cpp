/*
 * Maps the three JSON keys of a stat modifier to its fields, through a schema built on first use
 * and shared afterwards.
 */
#include "data/json/ModifierSchema.h"

namespace ravenmark {

bool IsStatType(int32_t value) {
    return (value >= 0 && value <= 21) || (value >= 100 && value <= 105);
}

template <>
const Schema<BaseStatModifyer>& SchemaOf<BaseStatModifyer>() {
    using M = BaseStatModifyer;
    static const Schema<M> schema =
        Schema<M>()
            .Enum("statModifyType", &M::statModifyType, StatModifyType::Fixed, StatModifyType::Rate,
                  "StatModifyType")
            .Custom("statType",
                    [](const Json& value, M& record, const ReadContext& context) {
                        ReadValue(value, record.statType, context);
                        // Tested after the read and only in strict mode: 50 lies between the two
                        // ranges and is reported. The number test keeps a text or list from also
                        // being judged by range.
                        if (context.strict() && value.is_number() && !IsStatType(ToInt(record.statType)))
                            context.ReportHere("value " + std::to_string(ToInt(record.statType)) +
                                               " is not a StatType (0 to 21, 100 to 105)");
                    })
            .Add("amount", &M::amount);
    return schema;
}

}  // namespace ravenmark
