#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/storage/nrbf_reader.h"

namespace brontor::test {

// What the game does with a file: decode it, then read the save records' members from every
// class object, as fixed shapes. Used by the fuzzer and by the corpus replay.
inline void DecodeInput(const uint8_t* data, size_t size) {
  nrbf::Document doc;
  std::string error;
  if (!nrbf::Parse(std::span<const uint8_t>(data, size), doc, error)) return;
  const nrbf::Object* root = doc.Root();
  if (root == nullptr || root->kind != nrbf::Object::Kind::Class) return;
  nrbf::ClassView view(doc, *root);
  int32_t i = 0;
  float f = 0;
  bool b = false;
  DateTime d;
  int32_t ints[8];
  bool flags[8];
  float table[16];
  view.Int32("coins", i);
  view.Single("highScore", f);
  view.Boolean("firstRun", b);
  view.Int32Array("carSpeed", ints);
  view.SingleMatrix("carProperties", 8, 2, table);
  nrbf::ClassView view2(doc, *root);
  view2.BooleanArray("isCarUnlocked", flags);
  view2.Date("serverDate", d);
  (void)doc.LibraryName(doc.ClassOf(*root).libraryId);
  for (const std::string& name : doc.ClassOf(*root).memberNames) {
    const nrbf::Value* v = doc.Member(*root, name);
    if (v != nullptr && v->kind == nrbf::Value::Kind::Reference) (void)doc.Find(v->id);
  }
}

}  // namespace brontor::test
