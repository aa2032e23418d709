/*
 * Checks how ObjectUtils writes, copies and queries JSON values, and how it writes a plain struct
 * through a field table. Expected texts follow the sorted key order of Json, not the order in
 * which a literal lists its keys.
 */
#include "Rows.h"
#include "platform/core/Fields.h"
#include "support/ferrolis/types/Size.h"
#include "support/ferrolis/utils/ObjectUtils.h"

namespace voidhop {
namespace {

using O = ObjectUtils;

TEST(ObjectUtils, InspectsDownToADepth) {
    const Json nested = parseJson(R"({"a": [1, "x"], "b": {"c": null}})");
    // Size is no JSON value, so the table tells inspect which members to read and what to call
    // them.
    const FieldTable<Size> fields = {{"width", &Size::width}, {"height", &Size::height}};
    expectRows<std::string>({
        {O::inspect(nested),
         "\t[Object] {\n"
         "\t\ta=[Array] {\n\t\t\t0=1\n\t\t\t1=\"x\"\n\t\t}\n"
         "\t\tb=[Object] {\n\t\t\tc=null\n\t\t}\n"
         "\t}"},
        {O::inspect(nested, 1, ""), "[Object] {\n\ta=1,x\n\tb=[object Object]\n}"},
        {O::inspect(Json::object()), "\t[object Object]"},
        {O::inspect(Size{1, 2}, fields), "\t[voidhop::Size] {\n\t\twidth = 1\n\t\theight = 2\n\t}"},
        {O::toString(nested, ", "), "a:1,x, b:[object Object]"},
    });
}

TEST(ObjectUtils, AssignsWhatTheTargetCanTake) {
    Json object = {{"a", 1}, {"b", 2}}, list = {1, 2}, number = 5;
    // The keys of source test list indexes: in the list, 0 is overwritten and 2 appended, while b
    // and the huge 2000000000 are passed over.
    const Json source = {{"b", 3}, {"0", 4}, {"2", 5}, {"2000000000", 6}};
    EXPECT_EQ(O::copy(source, object).dump(), R"({"0":4,"2":5,"2000000000":6,"a":1,"b":3})");
    EXPECT_EQ(O::assign(list, source).dump(), "[4,2,5]");
    EXPECT_EQ(O::assign(number, source).dump(), "5");
    EXPECT_EQ(O::copy(nullptr).dump(), "{}");
    EXPECT_EQ(O::toArray(source).dump(), "[4,5,6,3]");
}

TEST(ObjectUtils, AnswersQuestionsAboutValues) {
    for (const Json& empty :
         {Json(""), Json::array(), Json(NOT_A_NUMBER), Json(), O::undefined()}) {
        EXPECT_TRUE(O::isEmpty(empty)) << empty;
    }
    // Zero, false and even an object without properties count as filled.
    for (const Json& full : {Json(0), Json(false), Json("a"), Json::object()}) {
        EXPECT_FALSE(O::isEmpty(full)) << full;
    }
    const Json mixed = {"5", nullptr};
    // The comparison is loose between types: the text 5 matches the number 5 and null matches
    // undefined, but null doesn't match 0, and two texts must be the same.
    expectRows<bool>({
        {O::contains(mixed, 5), true},
        {O::contains(mixed, "5.0"), false},
        {O::contains(mixed, 0), false},
        {O::contains(mixed, O::undefined()), true},
        {O::isNull(O::undefined()), false},
        {O::hasProperties("text"), false},
        {O::isUniformPropertyType({1, 2.5}, O::Type::Number), true},
        {O::isUniformPropertyType(mixed, O::Type::Object), false},
    });
}

}  // namespace
}  // namespace voidhop
