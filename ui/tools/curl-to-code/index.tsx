import { CurlToCode } from './CurlToCode';

export default CurlToCode;
