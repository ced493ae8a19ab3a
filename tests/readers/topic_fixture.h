#pragma once
// A fixture disc for the topic readers, the recording list and the deeds
// screen: a text store of short texts, groups laid out in the member list
// as the disc maker lays them (position 0 a pad), a title store whose title
// of topic n is glyph line 300 + n unless a test gives its own, descriptors
// of kind 0 unless a test gives another kind, and the group titles.

#include "reader_fixture.h"

#include "readers/topic_reader.h"

#include <map>
#include <utility>

namespace readertest {

struct TopicDisc {
    int texts = 40;
    std::map<int, std::vector<int>> groups;
    std::map<int, std::pair<int, int>> kinds;  // topic -> kind, target
    std::map<int, std::string> titles;         // topic -> title glyphs
    int groupCount = 50;
};

class TopicFixture : public ReaderFixture {
protected:
    static std::string topicTitle(int n) { return glyphLine(300 + n); }

    void writeTopicDisc(const TopicDisc& disc) {
        disc_ = disc;
        writeTextStore(storeTexts(disc.texts));
        std::vector<std::vector<std::int64_t>> members = {{1}};
        std::vector<std::vector<std::int64_t>> groups(std::size_t(disc.groupCount), {0, 0});
        for (const auto& [g, topics] : disc.groups) {
            const auto first = std::int64_t(members.size());
            for (int n : topics) members.push_back({n});
            groups[std::size_t(g - 1)] = {first, std::int64_t(members.size()) - 1};
        }
        writeIndex(readers::kGroupMemberList, members);
        writeIndex(readers::kTopicGroupIndex, groups);
        discwrite::RecordFileWriter titles;
        std::vector<std::vector<std::int64_t>> titleIndex, descriptors;
        for (int n = 1; n <= disc.texts; ++n) {
            const auto t = disc.titles.count(n) ? disc.titles.at(n) : topicTitle(n);
            const auto e = titles.add(t);
            titleIndex.push_back({e.offset, e.length});
            const auto k = disc.kinds.count(n) ? disc.kinds.at(n) : std::pair{0, 0};
            descriptors.push_back({n, k.first, k.second});
        }
        discFile(readers::kTitleStoreRecords, titles.bytes());
        writeIndex(readers::kTitleStoreIndex, titleIndex);
        writeIndex(readers::kTopicDescriptors, descriptors);
        shared::state.groupTitleList.clear();
        for (int g = 1; g <= disc.groupCount; ++g) shared::state.groupTitleList.push_back(glyphLine(500 + g));
    }

    // The titles a reader shows now, label by label (hidden labels left out).
    std::vector<std::string> shownTitles(QWidget* on) {
        std::vector<std::string> shown;
        for (const char* name : {"lls1", "lls2", "lls3", "lls4", "lls5", "lls6"}) {
            auto* label = on->findChild<platform::Label*>(QString::fromLatin1(name));
            if (label && !label->isHidden()) shown.push_back(label->glyphCaption());
        }
        return shown;
    }
    std::vector<std::string> titlesOf(const std::vector<int>& topics) {
        std::vector<std::string> out;
        for (int n : topics) out.push_back(disc_.titles.count(n) ? disc_.titles.at(n) : topicTitle(n));
        return out;
    }

    template <class T>
    T* openReader(int* selector = nullptr, int value = 0) {
        if (selector) *selector = value;
        return open<T>();
    }

    TopicDisc disc_;
};

}  // namespace readertest
