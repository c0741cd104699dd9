import { Compression } from './Compression';

export default Compression;
