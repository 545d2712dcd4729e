#pragma once
// One run of a check: the scanner's main loop and every check it calls. Internal to checks.cpp
// and its companions (checks_opening.cpp, checks_closing.cpp, checks_entities.cpp).
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "validator/core/checklookup.h"
#include "validator/core/checks.h"
#include "validator/core/opentags.h"
#include "validator/core/reporter.h"
#include "validator/core/scanner.h"
#include "validator/core/tagwords.h"

namespace validator {

class CheckRun {
public:
    CheckRun(const Options& options, const CheckLookup& lookup, const PageText& page);
    CheckReport run();

private:
    // Main loop pieces.
    void handleTag(std::string_view text);
    bool isAwaitedClosingTag(std::string_view text) const;
    void checkHighBytes();
    void checkEndOfDocument();

    // Opening tags.
    enum class TagMode { NotChecked, Checked, IgnoreAll };
    void checkOpeningTag(std::string_view text);
    TagMode lookUpTag(const WordRecord& tagName);
    // Whether an entry is active; an entry of the undefined category brings its warning.
    bool isActive(int table, const CfgEntry& entry, std::string_view warnName);
    bool isActive(int table, const TagFacts& tag, std::string_view warnName);
    bool isActive(int table, Activity activity, std::string_view warnName);
    bool anyMessageWhenUsed(const std::vector<int>& candidates) const;
    void giveUsedMessages(const std::vector<int>& candidates);
    bool inRange(int tagId, bool firstTag, bool* inInvalidRange);
    std::string rangeText(const std::vector<int>& valid, const std::vector<int>& invalid,
                          bool inInvalidRange);
    void takeProperties(const std::vector<int>& candidates, std::string_view nameAsWritten);
    void checkAttributes();
    // used and failed receive the attributes whose message is to be given: those accepted with a
    // message when used, and those whose value was refused with a message for that.
    void matchAttributes(std::vector<int>* used, std::vector<int>* failed);
    void checkValue(WordRecord& record, const CfgEntry& attribute);
    void giveAttributeMessages(const std::vector<int>& ids, int which, int option);
    void reportRecordErrors();
    const std::string& validAttributesText();
    std::string composeValidAttributesText();
    std::string expectedValuesText(const WordRecord& record);
    void reportDuplicates();

    // Closing tags.
    void checkClosingTag(std::string_view text);

    // Entities.
    bool checkEntity(std::string_view name);
    bool isValidNumericEntity(std::string_view name);

    const Options& options_;
    const CheckLookup& lookup_;
    const PageText& page_;
    LinePosition lines_;
    Reporter reporter_;
    bool ignoring_ = false;
    Scanner scanner_;
    OpenTags openTags_;
    TagWords words_;
    CheckCounts counts_;
    bool newerConfiguration_ = false;  // a value type this version does not know was met
    std::string folded_;               // a tag's text with its nested blocks folded

    // Ignore mode: the tag whose closing tag is awaited.
    std::string awaitedName_;
    int awaitedTagLine_ = 0;
    int ignoreStartLine_ = 0;

    // The opening tag being checked.
    std::vector<int> candidates_;
    int warnNoAttributes_ = 0;
    std::string_view tagName_;        // record 0 as written
    int tagNameId_ = -1;              // its id among the configuration's tag names
    std::vector<int> recordNameIds_;  // attribute name id of each record
    std::vector<char> recordNames_;   // by attribute name id: a record holds that name
    // Kept between tags to spare allocations.
    std::vector<int> named_, visited_, usedIds_, failedIds_, dropped_;
    // The composed part of InvalidAttribute, by the candidates of the tag it was made for.
    std::vector<std::pair<std::vector<int>, std::string>> validAttributesByCandidates_;
    std::unordered_set<int> messagesGiven_;  // tag ids whose message when used was given
};

}  // namespace validator
