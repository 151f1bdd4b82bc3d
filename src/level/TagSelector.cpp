/*
 * Walks an object tree, parents before children, and reduces the tags it gathers to a sorted list.
 */
#include "level/TagSelector.h"

#include <algorithm>

namespace {

void collect(const engine::GameObject& object, std::vector<std::string>& tags) {
  tags.push_back(object.tag());
  const engine::Transform& transform = object.transform();
  for (int i = 0; i < transform.childCount(); ++i) collect(transform.child(i)->gameObject(), tags);
}

}  // namespace

std::vector<std::string> TagSelector::tagsInUse(const engine::GameObject& root) {
  std::vector<std::string> tags;
  collect(root, tags);
  std::sort(tags.begin(), tags.end());
  // std::unique drops only equal neighbours, so the sort has to come first.
  tags.erase(std::unique(tags.begin(), tags.end()), tags.end());
  return tags;
}
