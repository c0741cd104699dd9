export { zipFiles, uniqueNames, type ZipEntry, type ZipOptions } from './zipFiles';
