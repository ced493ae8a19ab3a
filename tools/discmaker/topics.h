#pragma once
// The files of the topic readers, the deeds screen and the recording list,
// made from the disc's texts and from disc/topics/:
//   data2\ram0076 / ram0075  the title store: the title of topic n (a text
//                            store record's "topic-title" header, else its
//                            title; a link topic's title)
//   data2\ram0077            the topic descriptors: n, kind, target
//   data2\ram0069, ram0070   the names of the nights and of the days
//                            (topics/nights.tsv, topics/days.tsv)
//   data2\ram0103            the recordings' titles: the titles of
//                            narrations 451, 452 … (entry i plays 451 + i)
//
// Link topics (topics/links.tsv: record, kind, target, title) are topics
// without a text of their own that open another screen; they may be members
// of the topic groups like texts.

#include "discmaker/content.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace discmaker {

inline constexpr int kFirstRecording = 451;
inline constexpr int kLastRecording = 501;

struct LinkTopic {
    int kind = 0;
    int target = 0;
    std::string title;  // UTF-8
};

// topics/links.tsv; nothing when the file is absent. Throws platform::Error
// naming the file and line for a malformed row.
std::map<int, LinkTopic> loadLinkTopics(const std::filesystem::path& sourceDir);

// Checks the links against the texts and groups (a link on a text's number,
// a target that is no text or no group) and returns the files by title name.
std::map<std::string, std::string> topicFiles(const std::filesystem::path& sourceDir, const DiscContent& content,
                                              const Shaper& shape);
// The files topicFiles makes from this source folder.
std::vector<std::string> topicFileNames(const std::filesystem::path& sourceDir);

}  // namespace discmaker
