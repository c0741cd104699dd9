export { zipFiles, uniqueNames, type ZipEntry } from './zipFiles';
