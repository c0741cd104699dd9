import { RandomString } from './RandomString';

export default RandomString;
