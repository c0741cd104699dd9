// How long bcryptjs takes to verify a hash at each cost, the library the Bcrypt
// Generator runs in its worker: the basis of the highest cost the tool verifies.
// Each cost doubles the work, so the costs above the last one timed are worked out
// from it. Usage: node bench/bcrypt_cost.mjs [highest cost timed, default 16]
import bcrypt from 'bcryptjs';

const highest = Number(process.argv[2] ?? 16);
let last = 0;
for (let cost = 10; cost <= highest; cost += 1) {
  const hash = bcrypt.hashSync('correct horse', bcrypt.genSaltSync(cost));
  const start = performance.now();
  const match = bcrypt.compareSync('correct horse', hash);
  last = performance.now() - start;
  if (!match) throw new Error(`cost ${cost}: the hash did not verify`);
  console.log(`cost ${cost}: ${(last / 1000).toFixed(2)} s`);
}
for (let cost = highest + 1; cost <= 24; cost += 1) {
  last *= 2;
  console.log(`cost ${cost}: about ${(last / 1000).toFixed(0)} s (worked out)`);
}
