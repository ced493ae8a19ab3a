// Writes the structure of the Madani mushaf (Hafs) as the disc maker reads
// it, taken through quran-meta's own published interface so that the disc
// follows the data set exactly as its authors serve it.
//
//   node structure.mjs <quran-meta folder> <out.json>
//
// The output holds global verse numbers (1 to 6236) only:
//   suras:    [{ count, first }]  for suras 1..114
//   pages:    first verse of pages 1..604
//   quarters: first verse of the 240 hizb quarters (four to a hizb)
//   juz:      first verse of juz 1..30
import { writeFileSync } from "node:fs"
import { pathToFileURL } from "node:url"
import { join } from "node:path"

const [, , metaDir, outFile] = process.argv
if (!metaDir || !outFile) {
  console.error("usage: node structure.mjs <quran-meta folder> <out.json>")
  process.exit(2)
}
const q = await import(pathToFileURL(join(metaDir, "dist", "hafs.js")).href)

const suras = []
for (let s = 1; s <= q.meta.numSurahs; s++) {
  const m = q.getSurahMeta(s)
  suras.push({ count: m.ayahCount, first: m.firstAyahId })
}
const pages = []
for (let p = 1; p <= q.meta.numPages; p++) pages.push(q.getPageMeta(p).firstAyahId)
const quarters = []
for (let r = 1; r <= q.meta.numRubAlHizbs; r++) quarters.push(q.getRubAlHizbMeta(r).firstAyahId)
const juz = []
for (let j = 1; j <= q.meta.numJuzs; j++) juz.push(q.getJuzMeta(j).firstAyahId)

writeFileSync(outFile, JSON.stringify({ meta: q.meta, suras, pages, quarters, juz }))
