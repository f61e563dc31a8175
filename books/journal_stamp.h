#pragma once
// What a screen read of a stored journal, to tell at its save whether
// another workstation changed or deleted the journal meanwhile.
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// A hash of the journal's rows in each table a posting writes for it.
struct 仕訳指紋 {
  bool 有り = false;  // the journal's 主仕訳 row was there
  QMap<QString, QByteArray> 表;
  bool operator==(const 仕訳指紋&) const = default;
};

// Read under one read (or the caller's transaction). A screen takes it
// before it reads the journal, so a change in between refuses the save
// rather than slipping past it.
仕訳指紋 仕訳指紋読取り(const QString& 仕訳番号);

// The tables whose rows differ between the two.
QStringList 指紋の違い(const 仕訳指紋& 前, const 仕訳指紋& 今);
