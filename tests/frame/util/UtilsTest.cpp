/*
 * Exercises the small helpers: guarded callbacks, text checks, collection copies, shuffling,
 * coloured logging and property-based comparison. The types compared by DeepCompare list their own
 * members in DeepCompareProperties, and Compare and CompareEx walk that list on two objects. These
 * are plain tests with no fixture, so shared state is set where it matters: the engine's random
 * seed before a shuffle that must repeat, and g_reads before the reads are counted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "frame/util/DebugEx.h"
#include "frame/util/DeepCompare.h"
#include "frame/util/MagicNum.h"
#include "frame/util/RegexHelper.h"
#include "frame/util/TarnixUtils.h"
#include "frame/util/ZtUtils.h"

using Zt::Util::Utils;

TEST(ZtUtilsTest, SafeInvokeCallsOnlyWhatIsSet) {
    int calls = 0;
    std::function<void()> none;
    Utils::SafeInvoke(none);
    std::function<void()> one = [&] { ++calls; };
    Utils::SafeInvoke(one);
    std::function<void(int, const std::string&, float, bool)> four = [&](int a, const std::string& b, float c,
                                                                         bool d) {
        calls += a + static_cast<int>(b.size()) + static_cast<int>(c) + d;
    };
    Utils::SafeInvoke(four, 1, std::string("ab"), 3.0f, true);
    // The first call adds 1 and the second 1 + 2 + 3 + 1 = 7, which shows that all four arguments
    // arrive in order.
    EXPECT_EQ(calls, 1 + 7);

    std::function<int(int)> twice = [](int v) { return v * 2; };
    // Calling an empty std::function throws, so SafeInvoke has to test it first and hand back the
    // result type's default: 0, false or null.
    std::function<int(int)> unsetInt;
    std::function<bool()> unsetBool;
    std::function<std::shared_ptr<int>()> unsetPtr;
    EXPECT_EQ(Utils::SafeInvoke(twice, 21), 42);
    EXPECT_EQ(Utils::SafeInvoke(unsetInt, 21), 0);
    EXPECT_FALSE(Utils::SafeInvoke(unsetBool));
    EXPECT_EQ(Utils::SafeInvoke(unsetPtr), nullptr);
}

// The flag states the failure, the reverse of assert(): true throws, and the given name is
// appended to the message.
TEST(ZtUtilsTest, AssertThrowsWhenTheFlagIsSet) {
    EXPECT_NO_THROW(Utils::Assert(false, "player"));
    try {
        Utils::Assert(true, "player");
        FAIL() << "no throw";
    } catch (const ZtException& e) {
        EXPECT_STREQ(e.what(), "obj is null.player");
    }
}

TEST(ZtUtilsTest, TextChecks) {
    // The braces must be the very first and last characters, so a blank outside them fails. A lone
    // brace can't serve as both ends, and an array is refused.
    struct Json {
        const char* text;
        bool ok;
    } json[] = {{"{}", true}, {"{\"a\":1}", true}, {" {}", false}, {"{} ", false},
                {"{", false}, {"", false},         {"[]", false}};
    for (const auto& c : json) EXPECT_EQ(Utils::checkJsonFormat(c.text), c.ok) << c.text;

    // The check is on the text, not on a converted value: the 20-digit row is beyond a signed
    // 64-bit integer and still passes. One trailing newline is tolerated, two are not.
    struct Number {
        const char* text;
        bool ok;
    } numbers[] = {{"0", true},        {"12345678901234567890", true},
                   {"12\n", true},     {"12\n\n", false},
                   {"", false},        {"-1", false},
                   {"1.5", false},     {" 1", false},
                   {"\xd9\xa1", false}};
    for (const auto& c : numbers) EXPECT_EQ(Zt::Util::RegexHelper::isWholeNumber(c.text), c.ok) << c.text;
}

TEST(ZtUtilsTest, CollectionHelpers) {
    std::vector<int> src = {1, 2, 3};
    // A null source gives no value at all, which a caller can tell from a copy of an empty array.
    EXPECT_FALSE(Utils::CloneArray<int>(nullptr).has_value());
    auto copy = Utils::CloneArray(&src);
    ASSERT_TRUE(copy.has_value());
    EXPECT_EQ(*copy, src);

    // DictionaryDeepCopy needs this Clone from the value type; copying the shared_ptr alone would
    // leave both maps pointing at one Box.
    struct Box {
        int v;
        std::shared_ptr<Box> Clone() const { return std::make_shared<Box>(Box{v}); }
    };
    std::unordered_map<std::string, std::shared_ptr<Box>> boxes{{"a", std::make_shared<Box>(Box{1})},
                                                                {"b", std::make_shared<Box>(Box{2})}};
    auto deep = Utils::DictionaryDeepCopy(boxes);
    ASSERT_EQ(deep.size(), 2u);
    EXPECT_NE(deep["a"].get(), boxes["a"].get());  // values cloned, not shared
    EXPECT_EQ(deep["a"]->v, 1);
    deep["b"]->v = 9;
    EXPECT_EQ(boxes["b"]->v, 2);

    std::vector<int> list = {0};
    // The items are appended, so the 0 already in the list stays in front.
    Utils::IEnumrableToList(&src, &list);
    EXPECT_EQ(list, (std::vector<int>{0, 1, 2, 3}));
    // Null on either side leaves the list alone. The template arguments are spelled out because
    // they can't be deduced from nullptr.
    Utils::IEnumrableToList<std::vector<int>, int>(nullptr, &list);
    Utils::IEnumrableToList<std::vector<int>, int>(&src, nullptr);
    EXPECT_EQ(list.size(), 4u);

    EXPECT_TRUE(Utils::inArray(2, &src));
    EXPECT_FALSE(Utils::inArray(7, &src));
    EXPECT_FALSE((Utils::inArray<int, std::vector<int>>(2, nullptr)));

    Utils::safeClear(&list);
    EXPECT_TRUE(list.empty());
    Utils::safeFree<std::vector<int>>(nullptr);
    std::map<int, int> dict{{1, 2}};
    // The map lives on the stack and is read again below, so it is emptied and not deleted.
    Utils::saftyFree(&dict);
    EXPECT_TRUE(dict.empty());
}

TEST(TarnixUtilsTest, RandomSortListShufflesInPlace) {
    std::vector<int> empty;
    // The result is a reference to the list passed in, not a copy, even when there is nothing to
    // shuffle.
    EXPECT_EQ(&tarnix::Utils::RandomSortList(empty), &empty);
    EXPECT_TRUE(empty.empty());

    std::vector<int> items = {1, 2, 3, 4, 5, 6, 7, 8};
    engine::Random::InitState(7);
    auto first = items;
    tarnix::Utils::RandomSortList(first);
    EXPECT_TRUE(std::is_permutation(first.begin(), first.end(), items.begin()));
    // The default source is engine::Random, so the same seed must bring back the same order.
    engine::Random::InitState(7);
    auto again = items;
    tarnix::Utils::RandomSortList(again);
    EXPECT_EQ(again, first);

    // Every order of three items comes up about equally often.
    std::map<std::vector<int>, int> seen;
    // Three items have 6 orders, so 1000 of each are expected. The standard deviation is about 29,
    // which puts the tolerance of 150 past five of them.
    for (int i = 0; i < 6000; ++i) {
        std::vector<int> three = {1, 2, 3};
        ++seen[tarnix::Utils::RandomSortList(three)];
    }
    EXPECT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen) EXPECT_NEAR(count, 1000, 150);

    // A handed source is asked for [0, k + 1) from the last place down, and its answers are the swaps.
    std::vector<std::pair<int, int>> asked;
    std::vector<char> abc = {'a', 'b', 'c'};
    // Answering 0 each time swaps the last open place with the first: a b c becomes c b a, then b
    // c a, and the last swap is of a place with itself. That final draw from [0, 1) is still made.
    tarnix::Utils::RandomSortList(abc, [&](int lo, int hi) {
        asked.emplace_back(lo, hi);
        return 0;
    });
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{0, 3}, {0, 2}, {0, 1}}));
    EXPECT_EQ(abc, (std::vector<char>{'b', 'c', 'a'}));
}

// These checks run at compile time. An optional counts as whatever it wraps, at any depth, so one
// around a class is not simple.
TEST(TarnixUtilsTest, SimpleTypes) {
    enum class Kind { A };
    struct Thing {};
    static_assert(tarnix::Utils::IsSimpleType<int>());
    static_assert(tarnix::Utils::IsSimpleType<double>());
    static_assert(tarnix::Utils::IsSimpleType<Kind>());
    static_assert(tarnix::Utils::IsSimpleType<std::string>());
    static_assert(tarnix::Utils::IsSimpleType<std::optional<std::optional<int>>>());
    static_assert(!tarnix::Utils::IsSimpleType<Thing>());
    static_assert(!tarnix::Utils::IsSimpleType<std::optional<Thing>>());
    static_assert(!tarnix::Utils::IsSimpleType<std::vector<int>>());
    EXPECT_EQ(tarnix::Utils::streamingAssetsPath(), engine::Application::persistentDataPath());
}

TEST(DebugExTest, ColouredLinesAtEachLevel) {
    engine::LogCapture log;
    engine::GameObject* go = engine::GameObject::Create("ctx");
    Zt::Util::DebugEx::Log("ready", go, Zt::Util::DebugEx::GREEN);
    Zt::Util::DebugEx::Log("ready", nullptr, "blue");
    Zt::Util::DebugEx::LogWarning("slow", nullptr, Zt::Util::DebugEx::YELLOW);
    Zt::Util::DebugEx::LogError("lost", nullptr, Zt::Util::DebugEx::RED);
    // The form that takes a colour but no context object writes no line, which the count of four
    // below confirms.
    Zt::Util::DebugEx::Log("silent", Zt::Util::DebugEx::PURPLE);
    EXPECT_TRUE(log.Has(engine::LogType::Log, "<color=green>ready</color>"));
    EXPECT_TRUE(log.Has(engine::LogType::Log, "<color=blue>ready</color>"));
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "<color=yellow>slow</color>"));
    EXPECT_TRUE(log.Has(engine::LogType::Error, "<color=red>lost</color>"));
    EXPECT_FALSE(log.Contains("silent"));
    EXPECT_EQ(log.entries().size(), 4u);
}

namespace {
int g_reads = 0;
struct Inner {
    int level = 0;
    std::string tag;
    // Each entry pairs a name with a member pointer. The name is what the ignore argument of
    // Compare is matched against.
    static auto DeepCompareProperties() {
        return std::make_tuple(DeepCompare::Property("level", &Inner::level),
                               DeepCompare::Property("tag", &Inner::tag));
    }
};
// Only the three listed properties take part in a comparison; inner and shared are left out of the
// list.
struct Record {
    int id = 0;
    std::string name;
    Inner inner;
    std::shared_ptr<Inner> shared;
    // A getter can be listed like a field. This one counts its calls, to show how far a comparison
    // went.
    int counted() const {
        ++g_reads;
        return id;
    }
    static auto DeepCompareProperties() {
        return std::make_tuple(DeepCompare::Property("id", &Record::id),
                               DeepCompare::Property("name", &Record::name),
                               DeepCompare::Property("counted", &Record::counted));
    }
};
// Covers the three kinds of property CompareEx has to handle: a nested object by value, one behind
// a pointer, and a plain number.
struct Holder {
    Inner inner;
    std::shared_ptr<Inner> shared;
    int n = 0;
    static auto DeepCompareProperties() {
        return std::make_tuple(DeepCompare::Property("inner", &Holder::inner),
                               DeepCompare::Property("shared", &Holder::shared),
                               DeepCompare::Property("n", &Holder::n));
    }
};
// The virtual destructor makes the type polymorphic, so a Derived can be recognised through a Base
// pointer.
struct Base {
    virtual ~Base() = default;
    int v = 1;
    static auto DeepCompareProperties() { return std::make_tuple(DeepCompare::Property("v", &Base::v)); }
};
struct Derived : Base {};
}  // namespace

TEST(DeepCompareTest, PropertiesIgnoredNullsAndTypes) {
    Record a{1, "x", {}, {}}, b{1, "x", {}, {}}, c{1, "y", {}, {}};
    EXPECT_TRUE(DeepCompare::Compare(&a, &a, ""));
    EXPECT_TRUE(DeepCompare::Compare(&a, &b, ""));
    EXPECT_FALSE(DeepCompare::Compare(&a, &c, ""));
    EXPECT_TRUE(DeepCompare::Compare(&a, &c, "name"));
    // Null equals only null, so one missing object is a difference and not a crash.
    EXPECT_FALSE(DeepCompare::Compare<Record>(&a, nullptr, ""));
    EXPECT_FALSE(DeepCompare::Compare<Record>(nullptr, &a, ""));
    EXPECT_TRUE(DeepCompare::Compare<Record>(nullptr, nullptr, ""));

    // Every property is read, even after the first difference.
    g_reads = 0;
    Record d{2, "z", {}, {}};
    EXPECT_FALSE(DeepCompare::Compare(&a, &d, ""));
    // The id already differs and counted is listed last, so stopping early would leave 0 reads. A
    // full walk reads it once on each object.
    EXPECT_EQ(g_reads, 2);

    Base base;
    Derived derived;
    // Both objects hold v = 1, so the result can come only from their different runtime types.
    EXPECT_FALSE(DeepCompare::Compare<Base>(&base, &derived, ""));
    EXPECT_FALSE(DeepCompare::CompareEx<Base>(&base, &derived));
}

TEST(DeepCompareTest, CompareExGoesOneLevelDown) {
    // The two shared pointers differ in address but hold equal contents, so the first comparison
    // passes only if the pointed-to objects are compared.
    Holder a{{1, "t"}, std::make_shared<Inner>(Inner{2, "s"}), 5};
    Holder b{{1, "t"}, std::make_shared<Inner>(Inner{2, "s"}), 5};
    EXPECT_TRUE(DeepCompare::CompareEx(&a, &b));
    b.inner.tag = "u";
    EXPECT_FALSE(DeepCompare::CompareEx(&a, &b));
    // Each change is undone before the next, so every false result below has a single cause.
    b.inner.tag = "t";
    b.shared->level = 3;
    EXPECT_FALSE(DeepCompare::CompareEx(&a, &b));
    b.shared->level = 2;
    b.n = 6;
    EXPECT_FALSE(DeepCompare::CompareEx(&a, &b)) << "plain values compare by value";
    b.n = 5;
    b.shared = nullptr;
    EXPECT_FALSE(DeepCompare::CompareEx(&a, &b));

    // An int has no property list, so the values themselves are compared.
    int x = 4, y = 4, z = 5;
    EXPECT_TRUE(DeepCompare::CompareEx(&x, &y));
    EXPECT_FALSE(DeepCompare::CompareEx(&x, &z));
}
