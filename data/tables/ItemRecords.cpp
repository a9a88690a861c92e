#include "data/tables/ItemRecords.h"

namespace ravenmark {

template <>
const Schema<EquipmentData>& SchemaOf<EquipmentData>() {
    using E = EquipmentData;
    static const Schema<E> schema =
        Schema<E>()
            .Add("idx", &E::idx)
            .Add("displayName", &E::displayName)
            .Add("description", &E::description)
            .Add("iconSprite", &E::iconSprite)
            .Enum("gradeType", &E::gradeType, GradeType::B, GradeType::SSS, "GradeType")
            .Add("statModifyers", &E::statModifyers);
    return schema;
}

template <>
const Schema<RelicData>& SchemaOf<RelicData>() {
    using R = RelicData;
    static const Schema<R> schema = Schema<R>()
                                        .Add("idx", &R::idx)
                                        .Add("displayName", &R::displayName)
                                        .Add("description", &R::description)
                                        .Add("iconSprite", &R::iconSprite)
                                        .Add("statModifyers", &R::statModifyers);
    return schema;
}

namespace {

void ReadItemBehaviour(const Json& value, ItemData& item, const ReadContext& context) {
    if (!value.is_object()) {
        context.ReportHere("expected an object, found " + JsonKindName(value));
        return;
    }
    item.itemDataRecord = value;
    if (auto name = value.find("displayName"); name != value.end() && name->is_string())
        item.displayName = name->get<std::string>();
    if (auto icon = value.find("iconSprite"); icon != value.end() && icon->is_string())
        item.iconSprite = icon->get<std::string>();
    if (!ItemData::behaviourReader) return;
    try {
        item.itemData = ItemData::behaviourReader(value, context.file(), context.path());
    } catch (const std::exception& error) {
        // The reader's message already names file and field.
        std::string what = error.what();
        std::string prefix = context.file() + ": ";
        if (what.rfind(prefix, 0) == 0)
            context.ReportWithOwnField(what.substr(prefix.size()));
        else
            context.ReportHere(what);
    }
}

}  // namespace

template <>
const Schema<ItemData>& SchemaOf<ItemData>() {
    using I = ItemData;
    static const Schema<I> schema =
        Schema<I>()
            .Add("idx", &I::idx)
            .Enum("gradeType", &I::gradeType, GradeType::B, GradeType::SSS, "GradeType")
            .Custom("itemData", ReadItemBehaviour);
    return schema;
}

}  // namespace ravenmark
