#pragma once
// Pieces every reading screen wires the same way: the service's banner
// channels pointed at the screen's labels, and the animated exit button.

#include "content/records.h"
#include "readers/text_reader.h"

#include <QString>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace readers {

void startBanners(QWidget* screen, const std::vector<BannerUse>& banners);
void stopBanners(const std::vector<BannerUse>& banners);

// The exit button's click runs onExit; the pointer over it starts its
// animation.
void wireExitButton(QWidget* screen, const QString& name, std::function<void()> onExit);

// Field k of record n of an index file, and record n of a record file
// through its index of 16-character records, as content reads them; a field
// that is not a number raises an error that names the file and the record.
// A damaged file puts any byte there: the message shows only printable ASCII
// of it, every other byte as '?'.
int discField(std::string_view text, const char* file, int width, int n, int k);
std::string discRecord(std::string_view index, const char* indexFile, const content::RecordFile& records, int n);
std::string printableText(std::string_view text);

}  // namespace readers
